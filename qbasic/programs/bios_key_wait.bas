' A program that waits for a key by watching the BIOS keyboard buffer's head and tail sees
' the key come when the pause before it is over; INKEY$ then takes it.
DEF SEG = 0
t = TIMER
DO: n& = n& + 1: LOOP UNTIL PEEK(&H41A) <> PEEK(&H41C) OR n& > 1000000
PRINT "waited"; INT(TIMER - t + .5); n& <= 1000000; "["; INKEY$; "]"
DEF SEG = &H40
DO: n& = n& + 1: LOOP UNTIL PEEK(&H1A) <> PEEK(&H1C) OR n& > 2000000
PRINT "then"; PEEK(&H1E); "["; INKEY$; INKEY$; "]"
