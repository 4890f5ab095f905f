DrawPromptBox
LOCATE 12, 27: PRINT "Sorting file - Please wait";
SortRecordIndex
DrawPromptBox
