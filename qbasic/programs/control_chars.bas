' PRINT to the screen acts on the control characters 7, 9 to 13 and 28 to 31; other codes
' below 32 (8 included) are glyphs.
PRINT "abcdef"; CHR$(29); CHR$(29); "X"
PRINT "a"; CHR$(9); "b"; CHR$(9); "c"
PRINT "x"; CHR$(13); "y"; CHR$(10); "z"
PRINT "up"; CHR$(30); CHR$(30); "U"; CHR$(31); "D"; CHR$(28); "R"
PRINT CHR$(7); "bell"; CHR$(8); CHR$(1); CHR$(27)
WRITE "w"; CHR$(29)
PRINT USING "ab" + CHR$(29) + "c#"; 5
LOCATE 10, 1: PRINT "home"; CHR$(11); "T"
VIEW PRINT 20 TO 22: PRINT "in window"; CHR$(12); "cleared"; CHR$(30); CHR$(31); CHR$(31); CHR$(31); "*";
OPEN "O.TXT" FOR OUTPUT AS #1: PRINT #1, "a"; CHR$(29); CHR$(12); "b": CLOSE
