' The BIOS data area: the tick count follows the clock, the shift flags keep what is
' stored, the keyboard buffer shows the waiting keys and empties when its head is set to
' its tail, the screen's bytes show the mode and cursor, the mailbox stays at &HF0.
DEF SEG = &H40
t = PEEK(&H6C): n = 0
WHILE PEEK(&H6C) = t: n = n + 1: WEND
PRINT "tick"; n > 0 AND n < 5000
ticks& = PEEK(&H6C) + 256& * PEEK(&H6D) + 65536 * PEEK(&H6E)
PRINT "count"; ABS(ticks& - TIMER * 18.2065) < 2; PEEK(&H6F)
POKE &H17, PEEK(&H17) OR &H40: PRINT "caps"; PEEK(&H17) AND &H40
POKE &H17, PEEK(&H17) AND NOT &H40: PRINT "caps"; PEEK(&H17) AND &H40
PRINT "buffer"; PEEK(&H1A); PEEK(&H1C); PEEK(&H1E); PEEK(&H1F); PEEK(&H20); PEEK(&H21); PEEK(&H22); PEEK(&H23)
POKE &H1A, PEEK(&H1C)
PRINT "emptied"; PEEK(&H1A) = PEEK(&H1C); PEEK(&H1E)
PRINT "mode"; PEEK(&H49); PEEK(&H4A)
LOCATE 8, 7: PRINT PEEK(&H50); PEEK(&H51)
POKE &HF0, 65: POKE &H10, 99: POKE &H6C, 1: POKE &H49, 7
PRINT "mailbox"; PEEK(&HF0); "ram"; PEEK(&H10); PEEK(&H11); "view"; PEEK(&H49)
DEF SEG = 0
PRINT "segment 0"; PEEK(&H44A); PEEK(&H4F0); PEEK(&H410)
t# = TIMER: FOR i# = 1 TO 300000: NEXT: PRINT "busy"; INT(TIMER - t#)
