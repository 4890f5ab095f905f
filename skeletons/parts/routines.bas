' The connector of a criterion joins it to the next one: "O" is OR, "A" or blank is AND,
' and AND binds tighter than OR. The record is listed ("Y") when one group of criteria
' joined by AND holds throughout; no criterion lists every record.
result$ = "Y"
IF count < 1 THEN EXIT SUB
group = -1
FOR k = 1 TO count
   f = fldno(k)
   ok = 0
   numval#(k) = VAL(value$(k))
   IF f >= 1 AND f <= UBOUND(kinds$) THEN
      op$ = UCASE$(oper$(k))
      IF kinds$(f) = "N" THEN
         a# = fldnum#(f)
         b# = numval#(k)
         SELECT CASE op$
            CASE "=", "EQ": ok = (a# = b#)
            CASE "<>", "NE": ok = (a# <> b#)
            CASE ">", "GT": ok = (a# > b#)
            CASE "<", "LT": ok = (a# < b#)
            CASE ">=", "GE": ok = (a# >= b#)
            CASE "<=", "LE": ok = (a# <= b#)
         END SELECT
      ELSE
         a$ = fld$(f)
         b$ = UCASE$(value$(k))
         SELECT CASE op$
            CASE "=", "EQ": ok = (a$ = b$)
            CASE "<>", "NE": ok = (a$ <> b$)
            CASE ">", "GT": ok = (a$ > b$)
            CASE "<", "LT": ok = (a$ < b$)
            CASE ">=", "GE": ok = (a$ >= b$)
            CASE "<=", "LE": ok = (a$ <= b$)
            CASE "IN", "I": ok = (INSTR(a$, b$) > 0)
         END SELECT
      END IF
   END IF
   IF NOT ok THEN group = 0
   IF k = count OR conn$(k) = "O" THEN
      IF group THEN EXIT SUB
      group = -1
   END IF
NEXT k
result$ = "N"
END SUB

DEFINT A-Z
' One panel: its top edge, its body rows with the shadow on their left, the shadow under
' it; left with black on cyan in force for the text printed into it.
SUB DrawPanel (toprow, leftcol, wide, bodyrows)
COLOR 4, 1
LOCATE toprow, leftcol: PRINT STRING$(wide, 220);
FOR r = toprow + 1 TO toprow + bodyrows
   COLOR 0, 0
   LOCATE r, leftcol - 1: PRINT CHR$(219);
   COLOR 0, 3
   PRINT SPACE$(wide);
NEXT r
COLOR 0, 0
LOCATE toprow + bodyrows + 1, leftcol - 1: PRINT STRING$(wide, 219);
COLOR 0, 3
END SUB

DEFINT A-Z
SUB DrawPromptBox
DrawPanel 10, 25, 30, 3
END SUB

DEFINT A-Z
SUB DrawSelectBox
DrawPanel 16, 20, 40, 5
END SUB

DEFINT A-Z
SUB ShowSelectMessage (text$)
COLOR 0, 7
LOCATE 21, 20: PRINT SPACE$(40);
LOCATE 21, 21: PRINT LEFT$(text$, 39);
COLOR 7, 1
END SUB

DEFINT A-Z
' A Shell sort of the index by its keys; each pass ends at the last exchange.
SUB SortRecordIndex
gap = numofrec \ 2
DO WHILE gap > 0
   limit = numofrec - gap
   DO
      last = 0
      FOR k = 1 TO limit
         IF index(k).sort > index(k + gap).sort THEN
            SWAP index(k), index(k + gap)
            last = k
         END IF
      NEXT k
      limit = last
   LOOP UNTIL last = 0
   gap = gap \ 2
LOOP
END SUB

DEFINT A-Z
' The job stream: criteria of up to four words (connector, field #, operator, value)
' separated by ";". A connector typed before a criterion joins the one before it to it.
' A job stream that cannot be taken leaves its reason in problem$.
SUB ParseJobStream (job$, selflag$, value$(), oper$(), fldno(), conn$(), count, problem$)
problem$ = ""
t$ = RTRIM$(UCASE$(LTRIM$(job$)))
IF t$ = "" THEN EXIT SUB
selflag$ = "S"
DIM w$(1 TO 4)
n = 0
wn = 1
FOR p = 1 TO LEN(t$) + 1
   IF p > LEN(t$) THEN c$ = ";" ELSE c$ = MID$(t$, p, 1)
   IF c$ = ";" THEN
      IF n = 9 THEN problem$ = "Job stream: more than nine criteria.": EXIT SUB
      n = n + 1
      IF w$(1) <> "A" AND w$(1) <> "O" THEN w$(1) = ""
      IF n > 1 THEN conn$(n - 1) = w$(1)
      conn$(n) = ""
      fldno(n) = CINT(VAL(w$(2)))
      oper$(n) = w$(3)
      value$(n) = w$(4)
      c$ = "Job stream: criterion" + STR$(n)
      IF fldno(n) < 1 OR fldno(n) > UBOUND(sorn$) THEN
         problem$ = c$ + " names no printed field.": EXIT SUB
      END IF
      IF (w$(3) = "IN" OR w$(3) = "I") AND w$(4) = "" THEN
         problem$ = c$ + " has IN without a value.": EXIT SUB
      END IF
      FOR k = 1 TO 4: w$(k) = "": NEXT k
      wn = 1
   ELSEIF c$ = " " THEN
      IF wn = 4 THEN problem$ = "Job stream: criterion" + STR$(n + 1) + " has more than four words.": EXIT SUB
      wn = wn + 1
   ELSE
      w$(wn) = w$(wn) + c$
      IF wn = 1 THEN
         IF VAL(w$(1)) <> 0 THEN w$(2) = w$(1): w$(1) = "": wn = 2
      END IF
   END IF
NEXT p
count = n
END SUB

DEFINT A-Z
' The field numbers of the printed fields with their headings, in the prompt box.
SUB ShowFieldNumbers (heads$())
COLOR 0, 3
FOR i = 1 TO 9
   LOCATE 11 + (i - 1) MOD 3, 25 + 10 * ((i - 1) \ 3)
   PRINT i; heads$(i);
NEXT i
END SUB

DEFINT A-Z
' One entry of the selection dialog: keys are added up to its width, then replace its
' last character; Enter ends it. Extended keys are not taken.
SUB SelectEntry (row, col, wide, text$)
text$ = ""
DO
   COLOR 7, 1
   LOCATE row, col, 0: PRINT text$;
   c = LEN(text$): IF c > wide - 1 THEN c = wide - 1
   LOCATE row, col + c, 1
   DO
      k$ = INKEY$
   LOOP WHILE k$ = ""
   IF k$ = CHR$(13) THEN EXIT DO
   IF LEN(k$) = 1 THEN
      IF LEN(text$) < wide THEN text$ = text$ + k$ ELSE MID$(text$, wide, 1) = k$
   END IF
LOOP
LOCATE , , 0
END SUB

DEFINT A-Z
' The "Select if field #" dialog: criteria from the first, each with its field number,
' operator, value and connector, echoed in the lines above; an empty field number ends it.
SUB SelectDialog (value$(), oper$(), fldno(), conn$(), count)
e1$ = "": e2$ = "": e3$ = ""
n = UBOUND(sorn$)
FOR i = 1 TO 9 + 1
   COLOR 0, 3
   LOCATE 20, 21: PRINT "Select if field #";
   COLOR 15, 1
   LOCATE 20, 39, 0: PRINT SPACE$(2);
   LOCATE 20, 42: PRINT SPACE$(2);
   LOCATE 20, 45: PRINT SPACE$(12);
   LOCATE 20, 58: PRINT SPACE$(1);
   IF i > 9 THEN ShowSelectMessage "Nine criteria at most: press <Enter>." ELSE ShowSelectMessage "Enter field # to select on."
   DO
      SelectEntry 20, 39, 2, f$
      IF f$ = "" THEN EXIT DO
      IF i <= 9 AND CINT(VAL(f$)) >= 1 AND CINT(VAL(f$)) <= n THEN EXIT DO
      BEEP
      IF i > 9 THEN
         ShowSelectMessage "Nine criteria at most: press <Enter>."
      ELSE
         ShowSelectMessage "Field # must be 1 to" + STR$(n) + "."
      END IF
      COLOR 15, 1
      LOCATE 20, 39: PRINT SPACE$(2);
   LOOP
   IF f$ = "" THEN EXIT FOR
   ShowSelectMessage "Select =, <>, >, <, <=, >=, In"
   SelectEntry 20, 42, 2, typed$
   o$ = UCASE$(typed$)
   ShowSelectMessage "Phrase or Value to Compare"
   DO
      SelectEntry 20, 45, 12, v$
      IF v$ <> "" OR (o$ <> "IN" AND o$ <> "I") THEN EXIT DO
      BEEP
      ShowSelectMessage "IN needs a phrase or value."
   LOOP
   ShowSelectMessage "A = logic AND / O = Logic OR"
   c$ = ""
   DO
      COLOR 7, 1
      LOCATE 20, 58, 1: PRINT c$;
      LOCATE 20, 58, 1
      DO
         k$ = INKEY$
      LOOP WHILE k$ = ""
      IF k$ = CHR$(13) THEN EXIT DO
      IF UCASE$(k$) = "A" OR UCASE$(k$) = "O" THEN c$ = UCASE$(k$)
   LOOP
   LOCATE , , 0
   fldno(i) = CINT(VAL(f$))
   oper$(i) = o$
   value$(i) = v$
   conn$(i) = c$
   ' The echo shows the texts as typed.
   shown$ = ""
   IF c$ = "A" THEN shown$ = "AND"
   IF c$ = "O" THEN shown$ = "OR"
   IF o$ = "I" OR o$ = "IN" THEN
      IF shown$ = "OR" THEN
         e$ = "OR select if " + v$ + " is IN field " + f$
      ELSE
         e$ = "Select if " + v$ + " is IN field " + f$ + " " + shown$
      END IF
   ELSE
      IF shown$ = "OR" THEN
         e$ = "OR select if field " + f$ + " " + typed$ + " " + v$
      ELSE
         e$ = "Select if field " + f$ + " " + typed$ + " " + v$ + " " + shown$
      END IF
   END IF
   e$ = LEFT$(RTRIM$(e$) + SPACE$(38), 38)
   e1$ = e2$: e2$ = e3$: e3$ = e$
   COLOR 0, 3
   LOCATE 17, 21: PRINT LEFT$(e1$ + SPACE$(38), 38);
   LOCATE 18, 21: PRINT LEFT$(e2$ + SPACE$(38), 38);
   LOCATE 19, 21: PRINT e3$;
   count = i
NEXT i
DrawSelectBox
COLOR 7, 1
FOR r = 16 TO 22
   LOCATE r, 1: PRINT SPACE$(80);
NEXT r
END SUB
