' After '$DYNAMIC an array DIMmed with constant bounds is dynamic: ERASE frees it (FRE
' gets its memory back, its elements are gone) and REDIM may size it again; after
' '$STATIC such arrays are static again and ERASE only clears them.
ON ERROR GOTO bad
before& = FRE(-1)
'$DYNAMIC
DIM big(10000) AS DOUBLE
big(5) = 3
PRINT "dimmed"; before& - FRE(-1) >= 80000
ERASE big
PRINT "freed"; FRE(-1) = before&
PRINT big(5)
REDIM big(3) AS DOUBLE: PRINT "again"; UBOUND(big)
REM $STATIC
DIM kept(3): kept(2) = 7
ERASE kept
PRINT "kept"; kept(2); UBOUND(kept)
END
bad: PRINT "error"; ERR: RESUME NEXT
