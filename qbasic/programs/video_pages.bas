' SCREEN , , apage, vpage: PRINT, CLS, LOCATE, CSRLIN, POS and SCREEN() act on the active
' page, the display shows the visual page; each page keeps its cursor; PCOPY copies a page.
PRINT "page zero"
SCREEN , , 1, 0
PRINT "on one": LOCATE 5, 10: PRINT "five";
r1 = CSRLIN: c1 = POS(0): ch1 = SCREEN(1, 1)
SCREEN , , 0, 0
PRINT "back"; r1; c1; ch1; CSRLIN; SCREEN(1, 1)
PCOPY 1, 2
SCREEN , , 2, 2
LOCATE 7, 1: PRINT "copy of one";
SCREEN , , 3
CLS: PRINT "three"
SCREEN , , 2, 2
ON ERROR GOTO bad
SCREEN , , 8
PCOPY 0, 9
PRINT "row"; CSRLIN
SCREEN , , 0, 2: FOR c = 1 TO 30: b$ = b$ + CHR$(SCREEN(2, c)): NEXT: SCREEN , , 2
PRINT RTRIM$(b$)
DEF SEG = &H40: PRINT PEEK(&H62); PEEK(&H4E) + 256 * PEEK(&H4F); PEEK(&H52); PEEK(&H53)
END
bad: PRINT "error"; ERR: RESUME NEXT
