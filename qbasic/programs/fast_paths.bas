' The interpreter's short ways give the results of the general ones: s$ = s$ + x in place
' (the tail first, s$ as a tail, an error leaving s$ as it was, a tail that changes s$);
' INTEGER and LONG operators with a literal on either side (overflow, division by zero);
' STRING * n variables, elements and members compared in place.
DECLARE FUNCTION Grow$ ()
DECLARE SUB CompareLocal ()
TYPE Pair
  a AS STRING * 3
  b AS STRING * 5
END TYPE
DIM p(1 TO 2) AS Pair
DIM f AS STRING * 3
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
i% = 32767
j% = 5
i% = i% + 1
PRINT i%; 1 - j%; j% * -3; 17 \ j%; -17 MOD j%; 100 - j% * 2
l& = 2147483647
l& = l& * 2
l& = -2147483647 - 1
PRINT l& \ -1
PRINT l& MOD -1; j% MOD 0
PRINT j% = 5; 5 < j%; j% >= 5; 0 <> j%; j% < 6; 4 >= j%
PRINT j% \ 0
PRINT CHR$(256); CHR$(65)
p(1).a = "ab"
p(1).b = "ab"
p(2).a = CHR$(200)
f = "ab"
PRINT p(1).a < p(1).b; p(1).a = p(1).b; p(2).a > p(1).b; p(1).b >= p(2).a; f = p(1).a; f <> p(1).a
CompareLocal
END
trap:
PRINT "error"; ERR
RESUME NEXT

FUNCTION Grow$
  SHARED t$
  t$ = "changed"
  Grow$ = "+"
END FUNCTION

SUB CompareLocal
  DIM x AS STRING * 2, y AS STRING * 2
  SHARED f AS STRING * 3
  x = "b"
  y = "a"
  PRINT x > y; x <= y; y < f
END SUB
