' MKSMBF$, MKDMBF$, CVSMBF and CVDMBF convert to and from the Microsoft Binary Format of
' older data files: the bytes as those files hold them, the values back, error 6 for a
' number too big for the format and error 5 for a string too short.
ON ERROR GOTO bad
FOR i = 1 TO 5
  READ v#
  s$ = MKSMBF$(v#): d$ = MKDMBF$(v#)
  FOR j = 1 TO 4: PRINT RIGHT$("0" + HEX$(ASC(MID$(s$, j, 1))), 2); " ";: NEXT
  FOR j = 1 TO 8: PRINT RIGHT$("0" + HEX$(ASC(MID$(d$, j, 1))), 2);: NEXT
  PRINT CVSMBF(s$); CVDMBF(d$)
NEXT
DATA 1, -1, 10, 0, 0.1
OPEN "OLD.DAT" FOR RANDOM AS #1 LEN = 12
FIELD #1, 4 AS a$, 8 AS b$
LSET a$ = MKSMBF$(1234.5): LSET b$ = MKDMBF$(-0.000123456789#): PUT #1, 1
GET #1, 1: PRINT CVSMBF(a$); CVDMBF(b$)
CLOSE
s$ = MKSMBF$(3E+38)
PRINT CVSMBF("abc")
PRINT CVDMBF(MKS$(1) + MKS$(1))
END
bad: PRINT "error"; ERR: RESUME NEXT
