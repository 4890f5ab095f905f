' The record count, the column headings of the field list and the selection criteria:
' value, operator, printed-field number, connector to the next criterion, and the value
' as a number, nine at most.
DIM SHARED numofrec, hd$(1 TO 9)
DIM selval$(1 TO 9), selop$(1 TO 9), selfld(1 TO 9), selcon$(1 TO 9), selnum#(1 TO 9)
