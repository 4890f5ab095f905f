' A one-line IF whose THEN part is a jump (GOTO label, or a bare line number) followed by
' a colon: the statements after the colon belong to the THEN part, and an ELSE may follow.
k = 0: IF k THEN GOTO lab: PRINT "x"
PRINT "a"
IF k THEN GOTO lab: ELSE PRINT "else1"
IF k GOTO lab: PRINT "y": ELSE PRINT "else2": PRINT "else2b"
IF k THEN 100: PRINT "z"
k = 1
IF k THEN 100: PRINT "w"
PRINT "not here"
100 PRINT "at 100"
IF k THEN GOTO lab: PRINT "v" ELSE END
PRINT "not here"
lab: PRINT "lab"
k = 0: IF k THEN GOTO lab: ELSE END
PRINT "not here"
