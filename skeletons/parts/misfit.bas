' A data file that does not fit the record is read, never written; the start screen says so.
IF readonly$ <> "" THEN LOCATE 9, 26: PRINT readonly$
