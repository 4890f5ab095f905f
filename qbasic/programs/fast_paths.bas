' The interpreter's short ways give the results of the general ones: s$ = s$ + x in place
' (the tail first, s$ as a tail, an error leaving s$ as it was, a tail that changes s$);
' INTEGER and LONG operators with a literal on either side (overflow, division by zero);
' STRING * n variables, elements and members compared in place; s$ = s$ + CHR$(n);
' subscripts that are sums read in place (overflow before the bounds); IF, WHILE and
' UNTIL on comparisons; LONG operators whose result is made INTEGER; SWAP of 16 to 32
' bytes (records, STRING * n, a place with itself).
DECLARE FUNCTION Grow$ ()
DECLARE SUB LocalPaths ()
TYPE Pair
  a AS STRING * 3
  b AS STRING * 5
END TYPE
TYPE Entry
  recnum AS INTEGER
  key AS STRING * 25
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
c$ = "x"
c$ = c$ + CHR$(65.6)
c$ = c$ + CHR$(-1)
c$ = c$ + CHR$(300)
big& = 40000
c$ = c$ + CHR$(big&)
PRINT c$
c$ = STRING$(32767, "-")
c$ = c$ + CHR$(65)
PRINT LEN(c$); RIGHT$(c$, 1)
DIM q(1 TO 5)
q(3) = 7
j% = 1
i% = 2
PRINT q(i% + j%); q(j% + 2); q(1 + i%)
i% = 32767
PRINT q(i% + j%)
i% = 4
PRINT q(i% + j% + j%)
n = 0
FOR k% = 1 TO 10
  IF k% > 5 THEN n = n + 1
  IF p(1).a < p(1).b THEN n = n + 10
  IF k% <> 3 AND k% >= 9 THEN n = n + 1000
NEXT
DO WHILE k% >= 6
  k% = k% - 2
LOOP
DO
  k% = k% + 1
LOOP UNTIL k% = 9 OR k% > 20
PRINT n; k%
PRINT CHR$(big& - 39935); HEX$(big& \ 2 - 20001); STR$(big& - 40001)
i% = big& \ 2
i% = big& + 1
i% = big& * big&
i% = big& * big& * big&
PRINT i%
DIM e(1 TO 2) AS Entry
e(1).recnum = 1
e(1).key = "ABCDEFGHIJKLMNOPQRSTUVWXY"
e(2).recnum = 2
e(2).key = "zyx"
SWAP e(1), e(2)
SWAP e(2), e(2)
DIM g1 AS STRING * 16, g2 AS STRING * 16
g1 = "0123456789abcdef"
g2 = "fedcba9876543210"
SWAP g1, g2
PRINT e(1).recnum; e(1).key; e(2).recnum; e(2).key
PRINT g1; " "; g2
LocalPaths
END
trap:
PRINT "error"; ERR
RESUME NEXT

FUNCTION Grow$
  SHARED t$
  t$ = "changed"
  Grow$ = "+"
END FUNCTION

SUB LocalPaths
  DIM x AS STRING * 2, y AS STRING * 2
  SHARED f AS STRING * 3
  x = "b"
  y = "a"
  PRINT x > y; x <= y; y < f
  l$ = "a"
  l$ = l$ + CHR$(98)
  l$ = l$ + l$
  PRINT l$
END SUB
