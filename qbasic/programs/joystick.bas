' STICK and STRIG answer as a PC with no joystick attached; the button traps are set and
' never fire; an argument out of range is error 5.
ON ERROR GOTO bad
ON STRIG(0) GOSUB button
STRIG(0) ON
STRIG ON
PRINT STICK(0); STICK(1); STICK(3); STRIG(0); STRIG(1); STRIG(7)
PRINT STICK(4)
PRINT STRIG(8)
STRIG(0) OFF
PRINT "end"
END
button: PRINT "never": RETURN
bad: PRINT "error"; ERR: RESUME NEXT
