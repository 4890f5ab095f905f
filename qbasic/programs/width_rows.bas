' WIDTH 80, 43 and 80, 50 where the display has the rows (the headless one has 50); any
' other size is error 5; WIDTH 80 alone keeps the rows.
ON ERROR GOTO bad
DEF SEG = &H40
WIDTH 80, 50: PRINT "50:"; PEEK(&H84)
WIDTH 80, 30
WIDTH 20
WIDTH 80, 43: PRINT "43:"; PEEK(&H84); PEEK(&H4C) + 256 * PEEK(&H4D)
WIDTH 80: PRINT "still"; PEEK(&H84)
SCREEN , , 4
LOCATE 43, 75: PRINT "bottom";
END
bad: PRINT "error"; ERR: RESUME NEXT
