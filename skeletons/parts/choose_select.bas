IF k$ = "S" OR k$ = "s" THEN
   selflag$ = "S"
   DrawPromptBox
   ShowFieldNumbers hd$()
   DrawSelectBox
   SelectDialog selval$(), selop$(), selfld(), selcon$(), selcount
   GOTO askprompt
END IF
