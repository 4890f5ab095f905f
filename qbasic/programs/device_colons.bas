' DOS's device names followed by a colon are still the devices; any other name with a
' colon past the drive letter is a bad file name, never a host file of that name.
ON ERROR GOTO bad
OPEN "NUL:" FOR OUTPUT AS #1: PRINT #1, "gone": CLOSE #1
OPEN "nul:" FOR INPUT AS #1: PRINT "nul eof"; EOF(1): CLOSE #1
OPEN "CON:" FOR OUTPUT AS #1: PRINT #1, "console": CLOSE #1
OPEN "PRN:" FOR OUTPUT AS #1: PRINT #1, "printed": CLOSE #1
OPEN "COM3:" FOR OUTPUT AS #1
OPEN "AUX:" FOR OUTPUT AS #1
OPEN "FOO:" FOR OUTPUT AS #1
OPEN "C:\REPORT:1" FOR OUTPUT AS #1
KILL "X:Y"
PRINT "end"
END
bad: PRINT "error"; ERR: RESUME NEXT
