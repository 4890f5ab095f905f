' FOR counters of every kind and scope: the loop's hidden limit and step belong to the
' running procedure, whatever scope the counter has.
DECLARE SUB Shared1 ()
DECLARE SUB Shared2 ()
DECLARE SUB Common1 ()
DECLARE SUB Local1 ()
DECLARE SUB Static1 ()
DECLARE FUNCTION Fun% (n%)
COMMON SHARED cl&
DIM SHARED si%, sl&, ss!, sd#
DIM other1, other2, other3
DEF FNd (n)
  FOR si% = 1 TO n: PRINT si%;: NEXT
  FNd = si%
END DEF
CALL Shared1: PRINT "|"; si%; sl&; ss!; sd#
Shared2
Common1
Local1
CALL Static1: Static1
PRINT Fun%(3); si%
PRINT FNd(2)
FOR sd# = 3 TO 1 STEP -1: Shared2: NEXT sd#: PRINT sd#
PRINT "end"; si%

SUB Common1
  FOR cl& = 100000 TO 100002: PRINT cl&;: NEXT
  PRINT "|"; cl&
END SUB

FUNCTION Fun% (n%)
  FOR sl& = 1 TO n%: PRINT sl&;: NEXT
  Fun% = sl&
END FUNCTION

SUB Local1
  FOR i% = 1 TO 2: FOR j& = 1 TO 2: FOR k! = .5 TO 1 STEP .5: FOR m# = 1 TO 1
    PRINT i% * 1000 + j& * 100 + k! * 10 + m#;
  NEXT m#, k!, j&, i%
  PRINT "|"; i%; j&; k!; m#
END SUB

SUB Shared1
  FOR si% = 1 TO 3: PRINT si%;: NEXT
  FOR sl& = 1 TO 3: PRINT sl&;: NEXT
  FOR ss! = 1 TO 2 STEP .5: PRINT ss!;: NEXT
  FOR sd# = 1 TO 3: PRINT sd#;: NEXT
END SUB

SUB Shared2
  SHARED other2 AS SINGLE, other3
  FOR other2 = 3 TO 1 STEP -1: PRINT other2;: NEXT
  PRINT "|"; other2
END SUB

SUB Static1
  STATIC t%
  FOR t% = t% + 1 TO t% + 2: PRINT t%;: NEXT
  PRINT "|"; t%
END SUB
