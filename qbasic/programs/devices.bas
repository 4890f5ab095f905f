' Device names in OPEN: NUL discards and reads as the end, SCRN: and CONS: show on the
' screen, KYBD: reads keys, LPT1: prints, COM1: answers as a port with no modem.
ON ERROR GOTO bad
OPEN "NUL" FOR OUTPUT AS #1: PRINT #1, "gone": CLOSE #1
OPEN "nul.txt" FOR INPUT AS #1: PRINT "nul eof"; EOF(1): CLOSE #1
OPEN "SCRN:" FOR OUTPUT AS #2: PRINT #2, "to the screen"; 1: WRITE #2, "w", 2: CLOSE #2
OPEN "O", #3, "CONS:": PRINT #3, "console": CLOSE #3
OPEN "KYBD:" FOR INPUT AS #4
PRINT "keys "; INPUT$(2, #4); EOF(4)
LINE INPUT #4, a$: PRINT "line [" + a$ + "]"
INPUT #4, x, y$: PRINT "fields"; x; y$
INPUT #4, x, y$: PRINT "lines"; x; y$
CLOSE #4
OPEN "LPT1:" FOR OUTPUT AS #5: PRINT #5, "printed": CLOSE #5
OPEN "COM1:9600,N,8,1" FOR RANDOM AS #6
OPEN "SCRN:" FOR INPUT AS #7
OPEN "KYBD:" FOR OUTPUT AS #7
PRINT "open files"; FREEFILE
PRINT #2, "closed"
END
bad: PRINT "error"; ERR: RESUME NEXT
