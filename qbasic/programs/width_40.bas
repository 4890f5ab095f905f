' WIDTH 40: 40-column text, the screen cleared; the lines wrap and LOCATE stops at column 40.
PRINT "gone"
WIDTH 40
PRINT "forty"; POS(0); CSRLIN
LOCATE 2, 38: PRINT "abcd";
PRINT
ON ERROR GOTO bad
LOCATE 1, 41
PRINT "row"; CSRLIN
DEF SEG = &H40: PRINT PEEK(&H49); PEEK(&H4A); PEEK(&H4C) + 256 * PEEK(&H4D)
PRINT SCREEN(2, 39): WIDTH 40, 25: PRINT CSRLIN
END
bad: PRINT "error"; ERR: RESUME NEXT
