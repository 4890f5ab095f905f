' Forms that load as the QuickBASIC editor loads them: a line ending in _ goes on on the
' next one; array parameters with their count of dimensions; parameters that differ only
' in their suffix; CLEAR with a comment; STATIC u() AS T then DIM; VARPTR$ and the MBF
' conversions as strings; routines of other languages declared with ALIAS.
DECLARE SUB P (X(1))
DECLARE SUB Sort (A(1) AS SINGLE)
DECLARE SUB GetKey (k$, k%)
DECLARE SUB Records (n%)
DECLARE SUB Beeper ALIAS "beep_it" (BYVAL n AS INTEGER)
DECLARE FUNCTION Sum% CDECL ALIAS "_sum" (a AS INTEGER)
TYPE T
  a AS INTEGER
END TYPE
CLEAR ' start afresh
total = 1 + _
        2 + _
  3
PRINT "joined"; total
DIM z(3): z(2) = 5: P z()
DIM s!(2): Sort s!()
GetKey "a", 3
DEF FNs (v$, v%) = LEN(v$) + v%
PRINT "fn"; FNs("ab", 5)
Records 3
ON ERROR GOTO bad
a$ = "x" + VARPTR$(q)
b$ = "x" + MKSMBF$(1) + MKDMBF$(1) + ERDEV$
PRINT "sum"; Sum%(2)
ON ERROR GOTO 0
PRINT "before"
Beeper 3
END
bad: PRINT "error"; ERR: RESUME NEXT

SUB GetKey (k$, k%)
  PRINT "key "; k$; k%
END SUB

SUB P (X(1))
  PRINT "array"; X(2)
END SUB

SUB Records (n%)
  STATIC u() AS T
  DIM u(1 TO n%) AS T
  u(n%).a = 4: PRINT "records"; u(n%).a; UBOUND(u)
END SUB

SUB Sort (A(1) AS SINGLE)
  PRINT "sort"; UBOUND(A)
END SUB
