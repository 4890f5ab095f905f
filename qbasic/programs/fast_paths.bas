' The interpreter's short ways give the results of the general ones: s$ = s$ + x in place
' (the tail first, s$ as a tail, an error leaving s$ as it was, a tail that changes s$).
DECLARE FUNCTION Grow$ ()
ON ERROR GOTO trap
s$ = "ab"
s$ = s$ + s$
s$ = s$ + MID$(s$, 2, 2)
PRINT s$
s$ = STRING$(32000, "x")
s$ = s$ + SPACE$(1000)
PRINT LEN(s$)
t$ = "t"
t$ = t$ + Grow$
PRINT t$
END
trap:
PRINT "error"; ERR
RESUME NEXT

FUNCTION Grow$
  SHARED t$
  t$ = "changed"
  Grow$ = "+"
END FUNCTION
