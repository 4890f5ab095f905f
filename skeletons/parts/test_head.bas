DEFINT A-Z
' The selection test of the record just read: fld$ and fldnum# hold its printed fields.
SUB TestSelection (result$, oper$(), value$(), numval#(), conn$(), fldno(), kinds$(), count)
