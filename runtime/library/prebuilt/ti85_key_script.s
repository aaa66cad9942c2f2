| Generated from runtime/host_common/ti85_key_script.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_key_script.c"
	.text
	.align	2
	.type	take_line, @function
take_line:
	movem.l #12320,-(%sp)
	move.l 16(%sp),%a0
	move.l 20(%sp),%d1
	move.l 24(%sp),%a2
	move.l (%a2),%a1
	move.l %a1,%d0
	cmp.l %a1,%d1
	jls .L11
.L2:
	cmp.b #10,(%a0,%d0.l)
	jeq .L24
	addq.l #1,%d0
	cmp.l %d1,%d0
	jne .L2
	move.l %d1,(%a2)
	lea (%a0,%a1.l),%a2
	move.l #8388625,%d3
	cmp.l %d0,%a1
	jcc .L11
.L8:
	move.l %a2,%d2
	move.b (%a2)+,%d1
	add.b #-9,%d1
	cmp.b #23,%d1
	jhi .L10
	and.l #255,%d1
	btst %d1,%d3
	jne .L25
.L10:
	cmp.l %d0,%a1
	jcc .L9
	move.l %d0,%a2
	subq.l #1,%a2
	move.b (%a0,%a2.l),%d1
	add.b #-9,%d1
	cmp.b #23,%d1
	jhi .L9
	and.l #255,%d1
	move.l #8388625,%d3
	btst %d1,%d3
	jne .L15
.L9:
	move.l 28(%sp),%a0
	move.l %d2,(%a0)
	sub.l %a1,%d0
	movem.l (%sp)+,#1036
	rts
.L25:
	addq.l #1,%a1
	cmp.l %d0,%a1
	jne .L8
	move.l %a0,%d2
	add.l %d0,%d2
	jra .L10
.L24:
	cmp.l %d1,%d0
	jcc .L14
	move.l %d0,%d1
	addq.l #1,%d1
	move.l %d1,(%a2)
	lea (%a0,%a1.l),%a2
	move.l #8388625,%d3
	cmp.l %d0,%a1
	jcs .L8
	jra .L11
.L15:
	move.l %a2,%d0
	jra .L10
.L11:
	move.l %a0,%d2
	add.l %a1,%d2
	jra .L10
.L14:
	move.l %d0,%d1
	move.l %d1,(%a2)
	lea (%a0,%a1.l),%a2
	move.l #8388625,%d3
	cmp.l %d0,%a1
	jcs .L8
	jra .L11
	.size	take_line, .-take_line
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"none"
	.text
	.align	2
	.type	parse_entry.part.0, @function
parse_entry.part.0:
	movem.l #16188,-(%sp)
	move.l 44(%sp),%a2
	move.l 48(%sp),%d7
	move.l 56(%sp),%a5
	move.l 60(%sp),%a1
	moveq #0,%d4
	move.l #8388625,%d1
	moveq #0,%d6
	tst.l %d7
	jeq .L28
.L27:
	move.b (%a2,%d4.l),%d0
	add.b #-9,%d0
	cmp.b #23,%d0
	jhi .L30
	and.l #255,%d0
	btst %d0,%d1
	jne .L31
.L30:
	addq.l #1,%d4
	cmp.l %d7,%d4
	jne .L27
	move.l %d7,%d6
.L28:
	moveq #1,%d0
	move.l %d0,(%a5)
	clr.l (%a1)
	lea key_names+6,%a3
	moveq #110,%d1
	lea .LC0,%a0
	moveq #0,%d5
.L42:
	moveq #0,%d0
	tst.l %d4
	jeq .L33
.L32:
	move.b (%a0,%d0.l),%d2
	jeq .L35
	move.b (%a2,%d0.l),%d1
	move.b %d1,%d3
	add.b #-65,%d3
	cmp.b #25,%d3
	jhi .L36
	add.b #32,%d1
.L36:
	cmp.b %d2,%d1
	jne .L89
	addq.l #1,%d0
	cmp.l %d4,%d0
	jne .L32
.L34:
	move.b (%a0,%d0.l),%d1
.L33:
	tst.b %d1
	jeq .L54
.L38:
	addq.l #1,%d5
	moveq #36,%d0
	cmp.l %d5,%d0
	jeq .L59
.L90:
	move.l (%a3),%a0
	move.b (%a0),%d1
	addq.l #6,%a3
	moveq #0,%d0
	tst.l %d4
	jne .L32
	jra .L33
.L31:
	move.l %d4,%d6
	move.l #8388625,%d1
	cmp.l %d7,%d4
	jcc .L28
.L29:
	move.b (%a2,%d6.l),%d0
	add.b #-9,%d0
	cmp.b #23,%d0
	jhi .L28
	and.l #255,%d0
	btst %d0,%d1
	jeq .L28
	addq.l #1,%d6
	cmp.l %d7,%d6
	jne .L29
	moveq #1,%d0
	move.l %d0,(%a5)
	clr.l (%a1)
	lea key_names+6,%a3
	moveq #110,%d1
	lea .LC0,%a0
	moveq #0,%d5
	jra .L42
.L89:
	cmp.l %d4,%d0
	jeq .L34
	addq.l #1,%d5
	moveq #36,%d0
	cmp.l %d5,%d0
	jne .L90
.L59:
	moveq #-1,%d0
	movem.l (%sp)+,#15612
	rts
.L35:
	cmp.l %d4,%d0
	jne .L38
.L54:
	move.l %d5,%d0
	add.l %d5,%d0
	add.l %d5,%d0
	add.l %d0,%d0
	move.l %d0,%a0
	add.l #key_names+4,%a0
	move.l 52(%sp),%a3
	move.b (%a0),(%a3)
	move.l %d7,%d0
	sub.l %d6,%d0
	moveq #4,%d1
	cmp.l %d0,%d1
	jcc .L91
	lea (%a2,%d6.l),%a0
	move.b 4(%a0),%d1
	add.b #-9,%d1
	cmp.b #23,%d1
	jhi .L43
	and.l #255,%d1
	move.l #8388625,%d2
	btst %d1,%d2
	jne .L92
.L43:
	move.l %a0,%a1
	add.l %d6,%d0
	add.l %d0,%a2
	sub.l %a0,%a0
.L53:
	move.b (%a1)+,%d0
	move.b %d0,%d1
	add.b #-48,%d1
	cmp.b #9,%d1
	jhi .L52
	move.l %a0,%d1
	add.l %a0,%d1
	add.l %d1,%d1
	add.l %d1,%a0
	add.l %a0,%a0
	ext.w %d0
	lea -48(%a0,%d0.w),%a0
	cmp.l #65535,%a0
	jhi .L52
	cmp.l %a1,%a2
	jne .L53
	move.l %a0,(%a5)
	jeq .L52
.L51:
	moveq #1,%d0
	movem.l (%sp)+,#15612
	rts
.L91:
	tst.l %d0
	jeq .L51
	lea (%a2,%d6.l),%a0
	move.l %a0,%a1
	add.l %d6,%d0
	add.l %d0,%a2
	sub.l %a0,%a0
	jra .L53
.L92:
	sub.l %a3,%a3
	lea (word.0),%a4
.L46:
	move.b (%a0,%a3.l),%d1
	move.b %d1,%d2
	add.b #-65,%d2
	cmp.b #25,%d2
	jhi .L45
	add.b #32,%d1
.L45:
	cmp.b (%a4,%a3.l),%d1
	jne .L43
	addq.l #1,%a3
	moveq #4,%d1
	cmp.l %a3,%d1
	jne .L46
	moveq #1,%d0
	move.l %d0,(%a1)
	addq.l #4,%d6
	move.l #8388625,%d1
	cmp.l %d7,%d6
	jcc .L48
.L49:
	move.b (%a2,%d6.l),%d0
	add.b #-9,%d0
	cmp.b #23,%d0
	jhi .L48
	and.l #255,%d0
	btst %d0,%d1
	jne .L93
.L48:
	cmp.l %d7,%d6
	jeq .L52
	move.l %d7,%d0
	sub.l %d6,%d0
	lea (%a2,%d6.l),%a0
	move.l %a0,%a1
	add.l %d6,%d0
	add.l %d0,%a2
	sub.l %a0,%a0
	jra .L53
.L93:
	addq.l #1,%d6
	cmp.l %d7,%d6
	jcs .L49
	jra .L48
.L52:
	moveq #-2,%d0
	movem.l (%sp)+,#15612
	rts
	.size	parse_entry.part.0, .-parse_entry.part.0
	.align	2
	.type	load_next_entry, @function
load_next_entry:
	subq.l #4,%sp
	movem.l #12336,-(%sp)
	clr.l repeats_left
	move.l script_length,%d2
	cmp.l next_line.l,%d2
	jls .L94
	move.l script,%d3
	lea take_line,%a2
	lea (parse_entry.part.0),%a3
.L98:
	pea 16(%sp)
	pea next_line
	move.l %d2,-(%sp)
	move.l %d3,-(%sp)
	jsr (%a2)
	move.l 32(%sp),%a0
	lea (16,%sp),%sp
	tst.l %d0
	jeq .L100
	cmp.b #35,(%a0)
	jeq .L100
	pea current_held
	pea repeats_left
	pea current_code
	move.l %d0,-(%sp)
	move.l %a0,-(%sp)
	jsr (%a3)
	lea (20,%sp),%sp
	subq.l #1,%d0
	jeq .L94
.L100:
	clr.l repeats_left
	cmp.l next_line.l,%d2
	jhi .L98
.L94:
	movem.l (%sp)+,#3084
	addq.l #4,%sp
	rts
	.size	load_next_entry, .-load_next_entry
	.section	.rodata.str1.1
.LC1:
	.string	"bad count (not from 1 to 65535) in "
.LC2:
	.string	"unknown key "
.LC3:
	.string	" at line "
.LC4:
	.string	"\n"
	.text
	.align	2
	.globl	ti85_set_keys
	.type	ti85_set_keys, @function
ti85_set_keys:
	lea (-28,%sp),%sp
	movem.l #16190,-(%sp)
	move.l 76(%sp),%d5
	move.l 80(%sp),%d3
	clr.l 46(%sp)
	move.l %d5,script
	clr.l script_length
	tst.l %d3
	jeq .L111
	moveq #0,%d4
	lea (50,%sp),%a4
	lea (46,%sp),%a3
	lea take_line,%a2
	moveq #58,%d7
	add.l %sp,%d7
	moveq #54,%d6
	add.l %sp,%d6
	lea (parse_entry.part.0),%a5
.L105:
	move.l %a4,-(%sp)
	move.l %a3,-(%sp)
	move.l %d3,-(%sp)
	move.l %d5,-(%sp)
	jsr (%a2)
	move.l %d0,%d2
	addq.l #1,%d4
	move.l 66(%sp),%a6
	lea (16,%sp),%sp
	tst.l %d0
	jeq .L107
	cmp.b #35,(%a6)
	jeq .L107
	move.l %d7,-(%sp)
	move.l %d6,-(%sp)
	pea 53(%sp)
	move.l %d0,-(%sp)
	move.l %a6,-(%sp)
	jsr (%a5)
	lea (20,%sp),%sp
	tst.l %d0
	jlt .L122
.L107:
	cmp.l 46(%sp),%d3
	jhi .L105
.L111:
	move.l %d3,script_length
	clr.l next_line
	jsr load_next_entry
	moveq #0,%d0
	movem.l (%sp)+,#31996
	lea (28,%sp),%sp
	rts
.L122:
	addq.l #1,%d0
	jeq .L113
	lea .LC1,%a1
	moveq #0,%d0
.L109:
	addq.l #1,%d0
	tst.b (%a1,%d0.l)
	jne .L109
	move.l %d0,-(%sp)
	move.l %a1,-(%sp)
	lea ti85_write,%a2
	jsr (%a2)
	move.l %d2,-(%sp)
	move.l %a6,-(%sp)
	jsr (%a2)
	lea .LC3+1,%a0
	lea (16,%sp),%sp
	moveq #0,%d0
.L110:
	addq.l #1,%d0
	tst.b (%a0)+
	jne .L110
	move.l %d0,-(%sp)
	pea .LC3
	jsr (%a2)
	lea (70,%sp),%a3
	move.l %a3,-(%sp)
	move.l %d4,-(%sp)
	jsr ti85_decimal
	move.l %d0,-(%sp)
	move.l %a3,-(%sp)
	jsr (%a2)
	pea 1.w
	pea .LC4
	jsr (%a2)
	clr.l next_line
	lea (32,%sp),%sp
	jsr load_next_entry
	moveq #-1,%d0
	movem.l (%sp)+,#31996
	lea (28,%sp),%sp
	rts
.L113:
	lea .LC2,%a1
	moveq #0,%d0
	jra .L109
	.size	ti85_set_keys, .-ti85_set_keys
	.align	2
	.globl	ti85_key_state
	.type	ti85_key_state, @function
ti85_key_state:
	move.l 4(%sp),%a0
	move.b current_code,(%a0)
	move.l 8(%sp),%a0
	move.l current_held,(%a0)
	tst.l repeats_left
	sne %d0
	ext.w %d0
	ext.l %d0
	neg.l %d0
	rts
	.size	ti85_key_state, .-ti85_key_state
	.align	2
	.globl	ti85_next_key
	.type	ti85_next_key, @function
ti85_next_key:
	tst.l current_held
	jne .L127
	move.l repeats_left,%d0
	subq.l #1,%d0
	move.l %d0,repeats_left
	jne .L133
.L127:
	jra load_next_entry
.L133:
	rts
	.size	ti85_next_key, .-ti85_next_key
	.align	2
	.globl	ti85_held_key_read
	.type	ti85_held_key_read, @function
ti85_held_key_read:
	move.l repeats_left,%d0
	subq.l #1,%d0
	move.l %d0,repeats_left
	jeq .L138
	rts
.L138:
	jra load_next_entry
	.size	ti85_held_key_read, .-ti85_held_key_read
	.section	.rodata
	.type	word.0, @object
	.size	word.0, 5
word.0:
	.string	"hold"
	.local	current_held
	.comm	current_held,4,2
	.local	repeats_left
	.comm	repeats_left,4,2
	.local	current_code
	.comm	current_code,1,1
	.local	next_line
	.comm	next_line,4,2
	.local	script_length
	.comm	script_length,4,2
	.local	script
	.comm	script,4,2
	.section	.rodata.str1.1
.LC5:
	.string	"down"
.LC6:
	.string	"left"
.LC7:
	.string	"right"
.LC8:
	.string	"up"
.LC9:
	.string	"enter"
.LC10:
	.string	"+"
.LC11:
	.string	"-"
.LC12:
	.string	"*"
.LC13:
	.string	"/"
.LC14:
	.string	"^"
.LC15:
	.string	"clear"
.LC16:
	.string	"(-)"
.LC17:
	.string	"3"
.LC18:
	.string	"6"
.LC19:
	.string	"9"
.LC20:
	.string	")"
.LC21:
	.string	"2"
.LC22:
	.string	"5"
.LC23:
	.string	"8"
.LC24:
	.string	"("
.LC25:
	.string	"0"
.LC26:
	.string	"1"
.LC27:
	.string	"4"
.LC28:
	.string	"7"
.LC29:
	.string	"on"
.LC30:
	.string	"sto"
.LC31:
	.string	"alpha"
.LC32:
	.string	"f5"
.LC33:
	.string	"f4"
.LC34:
	.string	"f3"
.LC35:
	.string	"f2"
.LC36:
	.string	"f1"
.LC37:
	.string	"2nd"
.LC38:
	.string	"exit"
.LC39:
	.string	"more"
	.section	.rodata
	.align	2
	.type	key_names, @object
	.size	key_names, 216
key_names:
	.long	.LC0
	.byte	0
	.zero	1
	.long	.LC5
	.byte	1
	.zero	1
	.long	.LC6
	.byte	2
	.zero	1
	.long	.LC7
	.byte	3
	.zero	1
	.long	.LC8
	.byte	4
	.zero	1
	.long	.LC9
	.byte	9
	.zero	1
	.long	.LC10
	.byte	10
	.zero	1
	.long	.LC11
	.byte	11
	.zero	1
	.long	.LC12
	.byte	12
	.zero	1
	.long	.LC13
	.byte	13
	.zero	1
	.long	.LC14
	.byte	14
	.zero	1
	.long	.LC15
	.byte	15
	.zero	1
	.long	.LC16
	.byte	17
	.zero	1
	.long	.LC17
	.byte	18
	.zero	1
	.long	.LC18
	.byte	19
	.zero	1
	.long	.LC19
	.byte	20
	.zero	1
	.long	.LC20
	.byte	21
	.zero	1
	.long	.LC21
	.byte	26
	.zero	1
	.long	.LC22
	.byte	27
	.zero	1
	.long	.LC23
	.byte	28
	.zero	1
	.long	.LC24
	.byte	29
	.zero	1
	.long	.LC25
	.byte	33
	.zero	1
	.long	.LC26
	.byte	34
	.zero	1
	.long	.LC27
	.byte	35
	.zero	1
	.long	.LC28
	.byte	36
	.zero	1
	.long	.LC29
	.byte	41
	.zero	1
	.long	.LC30
	.byte	42
	.zero	1
	.long	.LC31
	.byte	48
	.zero	1
	.long	.LC32
	.byte	49
	.zero	1
	.long	.LC33
	.byte	50
	.zero	1
	.long	.LC34
	.byte	51
	.zero	1
	.long	.LC35
	.byte	52
	.zero	1
	.long	.LC36
	.byte	53
	.zero	1
	.long	.LC37
	.byte	54
	.zero	1
	.long	.LC38
	.byte	55
	.zero	1
	.long	.LC39
	.byte	56
	.zero	1
	.section	.note.GNU-stack,"",@progbits
