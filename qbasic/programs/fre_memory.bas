' FRE: the string space, far heap and stack left fall as a program takes memory, from
' figures a program written for a 640 KB PC accepts.
DECLARE SUB Deep (n%)
s0& = FRE(""): h0& = FRE(-1): k0& = FRE(-2)
PRINT "start"; s0& > 50000; h0& > 400000; k0& > 30000; FRE(0) = FRE("")
IF FRE(-1) < 65536 THEN PRINT "refuses": END
a$ = STRING$(10000, "x")
PRINT "string"; s0& - FRE(""); h0& - FRE(-1)
REDIM big#(1 TO 5000)
PRINT "array"; h0& - FRE(-1)
ERASE big#
PRINT "erased"; h0& - FRE(-1)
DIM names$(1 TO 100): names$(1) = SPACE$(96)
PRINT "string array"; s0& - FRE("")
a$ = ""
PRINT "freed"; s0& - FRE("")
Deep 3
SUB Deep (n%)
  IF n% = 0 THEN PRINT "stack"; FRE(-2): EXIT SUB
  Deep n% - 1
END SUB
