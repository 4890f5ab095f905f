' The error trap: a printer that is not ready can be retried; any other error is shown
' and the program leaves. An error while leaving ends the program at once, and so does
' any error of a program started with a job stream, which never waits for a key.
printertrap:
IF leaving THEN
   COLOR 7, 1
   CLS
   PRINT "Unexpected error number"; ERR
   PRINT "Please consult your Quickbasic Manual"
   END
END IF
IF ERR = 25 THEN
   DrawPromptBox
   LOCATE 12, 32: PRINT "Printer Not ready";
   LOCATE 13, 32: PRINT "Abort or Retry ";
   IF jobflag$ = "D" THEN END
   DO
      k$ = INKEY$
   LOOP WHILE k$ = ""
   IF k$ = "R" OR k$ = "r" THEN
      DrawPromptBox
      LOCATE 12, 32: PRINT "Printing Page:"; page;
      LOCATE 13, 32: PRINT "<Escape> to cancel";
      RESUME
   END IF
   RESUME leaveprogram
END IF
COLOR 7, 1
CLS
PRINT "Unexpected error number"; ERR
PRINT "Please consult your Quickbasic Manual"
IF jobflag$ = "D" THEN END
LINE INPUT x$
RESUME leaveprogram
