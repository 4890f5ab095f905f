' MENU.BAS: the exit program of the phone-book samples. RUN "menu" at the end of the
' report and the inquiry comes here; it starts the suite's main menu through the command
' interpreter, which finds JEXM in the program directory.
SHELL "JEXM"
END
