' Drive C: is the run's own directory: C:\ names it, .. never leaves it, and other drives
' answer as DOS does (A: no disk, D: no such drive).
ON ERROR GOTO bad
MKDIR "C:\LOGS"
OPEN "C:\LOGS\..\..\..\X.LOG" FOR OUTPUT AS #1: PRINT #1, "top": CLOSE #1
CHDIR "C:\LOGS"
OPEN "..\..\Y.LOG" FOR OUTPUT AS #1: PRINT #1, "up": CLOSE #1
CHDIR ".."
OPEN "c:x.log" FOR INPUT AS #1: LINE INPUT #1, a$: CLOSE #1: PRINT "read "; a$
KILL "C:\Y.LOG"
OPEN "A:\Z.TXT" FOR OUTPUT AS #1
OPEN "D:\Z.TXT" FOR OUTPUT AS #1
FILES "C:\*.LOG"
END
bad: PRINT "error"; ERR: RESUME NEXT
