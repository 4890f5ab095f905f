leaveprogram:
COLOR 7, 1
CLS
CLOSE
IF jobflag$ = "D" THEN END
' From here an error (an exit program that cannot be started) ends the program.
leaving = 1
