' Graphics and ports give a clear error, not a crash; SCREEN 0, WIDTH 80 and PLAY are fine.
ON ERROR GOTO bad
SCREEN 0
WIDTH 80, 25
SCREEN 12
PLAY "CDE"
OUT &H3F8, 1
x = INP(&H60)
WIDTH 80, 30
BEEP
SOUND 440, 2
SOUND 20, 1
PRINT "end"
END
bad: PRINT ERR;: RESUME NEXT
