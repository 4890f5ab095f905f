' The job stream is read first, so that a program started with one never waits for the
' keyboard, not even for the empty-file message.
ParseJobStream arg$, selflag$, selval$(), selop$(), selfld(), selcon$(), selcount, problem$
IF selflag$ = "S" AND jobstream THEN jobflag$ = "D"
IF problem$ <> "" THEN
   COLOR 7, 1
   CLS
   PRINT problem$
   IF jobflag$ = "D" THEN END
   LINE INPUT x$
   GOTO leaveprogram
END IF
IF numofrec = 0 THEN
   COLOR 7, 1
   CLS
   PRINT "You have to build the Data Base first."
   IF jobflag$ = "D" THEN END
   LINE INPUT x$
   GOTO leaveprogram
END IF
DIM SHARED index(1 TO numofrec) AS indextype
FOR i = 1 TO numofrec
