/* Two equates at adjacent addresses: the column byte ($800D) directly follows the row byte
   ($800C). */
; ti85.h: the TI-85 system addresses that the examples need.
; The text cursor: row, then column (ld (CURSOR_ROW),hl sets both).
CURSOR_ROW      = $800C
CURSOR_COL      = $800D
