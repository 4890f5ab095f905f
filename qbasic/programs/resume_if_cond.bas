' An error in a one-line IF's condition, with loops and blocks before it: RESUME NEXT goes
' on with the statement after the IF, RESUME works the condition out again.
ON ERROR GOTO skip: j% = 1: DO: k% = k% + 1: LOOP UNTIL k% >= 9
i% = 32767: IF i% + j% > 0 THEN PRINT "x"
PRINT "after": PRINT k%
FOR n% = 1 TO 2: NEXT
IF i% + j% > 0 THEN PRINT "x" ELSE PRINT "y"
PRINT "for"
WHILE n% < 4: n% = n% + 1: WEND
IF i% + j% > 0 THEN 100
PRINT "while"
DO WHILE n% < 6: n% = n% + 1: LOOP
IF i% + j% > 0 THEN GOTO 100: PRINT "x"
PRINT "do while"
DO: n% = n% + 1: LOOP WHILE n% < 8
IF i% + j% > 0 GOTO 100
PRINT "loop while"
IF n% THEN
  n% = n% + 1
END IF
IF i% + j% > 0 THEN PRINT "x"
PRINT "end if"; n%
ON ERROR GOTO again
FOR n% = 1 TO 2: NEXT
j% = 1: IF i% + j% > 0 THEN PRINT "then";
PRINT " for"
WHILE n% < 4: n% = n% + 1: WEND
j% = 1: IF i% + j% < 0 THEN PRINT "x" ELSE PRINT "else";
PRINT " while"
DO WHILE n% < 6: n% = n% + 1: LOOP
j% = 1: IF i% + j% > 0 THEN GOTO do.while: PRINT "x"
PRINT "x"
do.while: PRINT "goto do while"
DO: n% = n% + 1: LOOP UNTIL n% >= 8
j% = 1: IF i% + j% > 0 THEN PRINT "then";
PRINT " loop until"
DO: n% = n% + 1: LOOP WHILE n% < 10
j% = 1: IF i% + j% > 0 THEN PRINT "then";
PRINT " loop while"
IF n% THEN
  n% = n% + 1
END IF
j% = 1: IF i% + j% > 0 GOTO end.if
PRINT "x"
end.if: PRINT "goto end if"; n%
END
100 PRINT "jumped": END
skip: PRINT ERR;: RESUME NEXT
again: PRINT ERR;: j% = 0: RESUME
