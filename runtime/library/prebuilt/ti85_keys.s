| Generated from runtime/model/ti85_keys.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_keys.c"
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
	move.l 56(%sp),%a4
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
	move.l %d0,(%a4)
	clr.l (%a1)
	lea key_names+6,%a3
	moveq #110,%d1
	lea .LC0,%a0
	moveq #0,%d5
.L43:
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
	jne .L88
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
	jeq .L51
.L41:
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
	move.l %d0,(%a4)
	clr.l (%a1)
	lea key_names+6,%a3
	moveq #110,%d1
	lea .LC0,%a0
	moveq #0,%d5
	jra .L43
.L88:
	cmp.l %d4,%d0
	jeq .L34
	addq.l #1,%d5
	moveq #36,%d0
	cmp.l %d5,%d0
	jne .L41
.L51:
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
	jcc .L89
	lea (%a2,%d6.l),%a0
	move.b 4(%a0),%d1
	add.b #-9,%d1
	cmp.b #23,%d1
	jhi .L44
	and.l #255,%d1
	move.l #8388625,%d2
	btst %d1,%d2
	jne .L90
.L44:
	move.l %a0,%a1
	add.l %d6,%d0
	add.l %d0,%a2
	sub.l %a0,%a0
.L53:
	move.b (%a1)+,%d0
	move.b %d0,%d1
	add.b #-48,%d1
	cmp.b #9,%d1
	jhi .L51
	move.l %a0,%d1
	add.l %a0,%d1
	add.l %d1,%d1
	add.l %d1,%a0
	add.l %a0,%a0
	ext.w %d0
	lea -48(%a0,%d0.w),%a0
	cmp.l #65535,%a0
	jhi .L51
	cmp.l %a2,%a1
	jne .L53
	move.l %a0,(%a4)
	jeq .L51
.L52:
	moveq #1,%d0
	movem.l (%sp)+,#15612
	rts
.L89:
	tst.l %d0
	jeq .L52
	lea (%a2,%d6.l),%a0
	move.l %a0,%a1
	add.l %d6,%d0
	add.l %d0,%a2
	sub.l %a0,%a0
	jra .L53
.L90:
	sub.l %a3,%a3
	lea (word.0),%a5
.L47:
	move.b (%a0,%a3.l),%d1
	move.b %d1,%d2
	add.b #-65,%d2
	cmp.b #25,%d2
	jhi .L46
	add.b #32,%d1
.L46:
	cmp.b (%a5,%a3.l),%d1
	jne .L44
	addq.l #1,%a3
	moveq #4,%d1
	cmp.l %a3,%d1
	jne .L47
	moveq #1,%d0
	move.l %d0,(%a1)
	addq.l #4,%d6
	move.l #8388625,%d1
	cmp.l %d7,%d6
	jcc .L49
.L50:
	move.b (%a2,%d6.l),%d0
	add.b #-9,%d0
	cmp.b #23,%d0
	jhi .L49
	and.l #255,%d0
	btst %d0,%d1
	jne .L91
.L49:
	cmp.l %d7,%d6
	jeq .L51
	move.l %d7,%d0
	sub.l %d6,%d0
	lea (%a2,%d6.l),%a0
	move.l %a0,%a1
	add.l %d6,%d0
	add.l %d0,%a2
	sub.l %a0,%a0
	jra .L53
.L91:
	addq.l #1,%d6
	cmp.l %d7,%d6
	jcs .L50
	jra .L49
	.size	parse_entry.part.0, .-parse_entry.part.0
	.align	2
	.type	load_next_entry, @function
load_next_entry:
	subq.l #4,%sp
	movem.l #12336,-(%sp)
	clr.l repeats_left
	move.l script_length,%d2
	cmp.l next_line.l,%d2
	jls .L92
	move.l script,%d3
	lea take_line,%a2
	lea (parse_entry.part.0),%a3
.L96:
	pea 16(%sp)
	pea next_line
	move.l %d2,-(%sp)
	move.l %d3,-(%sp)
	jsr (%a2)
	move.l 32(%sp),%a0
	lea (16,%sp),%sp
	tst.l %d0
	jeq .L98
	cmp.b #35,(%a0)
	jeq .L98
	pea current_held
	pea repeats_left
	pea current_code
	move.l %d0,-(%sp)
	move.l %a0,-(%sp)
	jsr (%a3)
	lea (20,%sp),%sp
	subq.l #1,%d0
	jeq .L92
.L98:
	clr.l repeats_left
	cmp.l next_line.l,%d2
	jhi .L96
.L92:
	movem.l (%sp)+,#3084
	addq.l #4,%sp
	rts
	.size	load_next_entry, .-load_next_entry
	.section	.rodata.str1.1
.LC1:
	.string	"unknown key "
.LC2:
	.string	" at line "
.LC3:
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
	jeq .L103
	moveq #0,%d4
	lea (50,%sp),%a4
	lea (46,%sp),%a3
	lea take_line,%a2
	moveq #58,%d7
	add.l %sp,%d7
	moveq #54,%d6
	add.l %sp,%d6
	lea (parse_entry.part.0),%a5
.L108:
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
	jeq .L104
	cmp.b #35,(%a6)
	jeq .L104
	move.l %d7,-(%sp)
	move.l %d6,-(%sp)
	pea 53(%sp)
	move.l %d0,-(%sp)
	move.l %a6,-(%sp)
	jsr (%a5)
	lea (20,%sp),%sp
	tst.l %d0
	jlt .L120
.L104:
	cmp.l 46(%sp),%d3
	jhi .L108
.L103:
	move.l %d3,script_length
	clr.l next_line
	clr.l empty_polls
	st selected_groups
	clr.l -(%sp)
	move.l #32769,-(%sp)
	jsr ti85_poke
	jsr load_next_entry
	addq.l #8,%sp
	moveq #0,%d0
	movem.l (%sp)+,#31996
	lea (28,%sp),%sp
	rts
.L120:
	lea .LC1+1,%a1
	moveq #0,%d0
.L105:
	addq.l #1,%d0
	tst.b (%a1)+
	jne .L105
	move.l %d0,-(%sp)
	pea .LC1
	lea ti85_write,%a2
	jsr (%a2)
	move.l %d2,-(%sp)
	move.l %a6,-(%sp)
	jsr (%a2)
	lea .LC2+1,%a0
	lea (16,%sp),%sp
	moveq #0,%d0
.L106:
	addq.l #1,%d0
	tst.b (%a0)+
	jne .L106
	move.l %d0,-(%sp)
	pea .LC2
	jsr (%a2)
	lea (70,%sp),%a3
	move.l %a3,-(%sp)
	move.l %d4,-(%sp)
	jsr ti85_decimal
	move.l %d0,-(%sp)
	move.l %a3,-(%sp)
	jsr (%a2)
	pea 1.w
	pea .LC3
	jsr (%a2)
	clr.l next_line
	clr.l empty_polls
	st selected_groups
	lea (28,%sp),%sp
	clr.l (%sp)
	move.l #32769,-(%sp)
	jsr ti85_poke
	jsr load_next_entry
	addq.l #8,%sp
	moveq #-1,%d0
	movem.l (%sp)+,#31996
	lea (28,%sp),%sp
	rts
	.size	ti85_set_keys, .-ti85_set_keys
	.align	2
	.globl	ti85_keys_rewind
	.type	ti85_keys_rewind, @function
ti85_keys_rewind:
	clr.l next_line
	clr.l empty_polls
	st selected_groups
	clr.l -(%sp)
	move.l #32769,-(%sp)
	jsr ti85_poke
	addq.l #8,%sp
	jra load_next_entry
	.size	ti85_keys_rewind, .-ti85_keys_rewind
	.align	2
	.globl	ti85_keys_get_key
	.type	ti85_keys_get_key, @function
ti85_keys_get_key:
	move.l %a2,-(%sp)
	move.l %d2,-(%sp)
	move.l 12(%sp),%a2
	move.l #32768,-(%sp)
	jsr ti85_peek
	move.b %d0,%d2
	addq.l #4,%sp
	jne .L136
	clr.b (%a2)
	tst.l repeats_left
	jne .L126
	clr.l -(%sp)
	move.l #32769,-(%sp)
	jsr ti85_poke
	move.l empty_polls,%d0
	addq.l #8,%sp
	cmp.l #999,%d0
	jhi .L130
	addq.l #1,%d0
	move.l %d0,empty_polls
.L125:
	moveq #0,%d0
.L123:
	move.l (%sp)+,%d2
	move.l (%sp)+,%a2
	rts
.L126:
	move.b current_code,%d0
	move.b %d0,(%a2)
	and.l #255,%d0
	move.l %d0,-(%sp)
	move.l #32769,-(%sp)
	jsr ti85_poke
	addq.l #8,%sp
	tst.l current_held
	jne .L129
	move.l repeats_left,%d0
	subq.l #1,%d0
	move.l %d0,repeats_left
	jne .L125
.L129:
	jsr load_next_entry
	moveq #0,%d0
	jra .L123
.L136:
	clr.l -(%sp)
	move.l #32768,-(%sp)
	jsr ti85_poke
	move.b %d2,(%a2)
	addq.l #8,%sp
	moveq #0,%d0
	jra .L123
.L130:
	moveq #2,%d0
	move.l (%sp)+,%d2
	move.l (%sp)+,%a2
	rts
	.size	ti85_keys_get_key, .-ti85_keys_get_key
	.align	2
	.globl	ti85_keys_wait_for_enter
	.type	ti85_keys_wait_for_enter, @function
ti85_keys_wait_for_enter:
	movem.l #8240,-(%sp)
	move.l #32768,-(%sp)
	jsr ti85_peek
	addq.l #4,%sp
	cmp.b #9,%d0
	jeq .L150
	lea ti85_poke,%a2
	lea load_next_entry,%a3
.L138:
	tst.l repeats_left
	jeq .L153
	move.b current_code,%d2
	moveq #0,%d0
	move.b %d2,%d0
	move.l %d0,-(%sp)
	move.l #32769,-(%sp)
	jsr (%a2)
	addq.l #8,%sp
	tst.l current_held
	jne .L142
	move.l repeats_left,%d0
	subq.l #1,%d0
	move.l %d0,repeats_left
	jne .L141
.L142:
	jsr (%a3)
.L141:
	cmp.b #9,%d2
	jne .L138
	moveq #0,%d0
.L137:
	movem.l (%sp)+,#3076
	rts
.L153:
	moveq #2,%d0
	movem.l (%sp)+,#3076
	rts
.L150:
	clr.l -(%sp)
	move.l #32768,-(%sp)
	jsr ti85_poke
	addq.l #8,%sp
	moveq #0,%d0
	jra .L137
	.size	ti85_keys_wait_for_enter, .-ti85_keys_wait_for_enter
	.align	2
	.globl	ti85_keys_store
	.type	ti85_keys_store, @function
ti85_keys_store:
	moveq #0,%d0
	move.b 7(%sp),%d0
	move.l %d0,-(%sp)
	move.l #32768,-(%sp)
	jsr ti85_poke
	addq.l #8,%sp
	rts
	.size	ti85_keys_store, .-ti85_keys_store
	.align	2
	.globl	ti85_halt
	.type	ti85_halt, @function
ti85_halt:
	tst.l repeats_left
	seq %d0
	ext.w %d0
	ext.l %d0
	neg.l %d0
	add.l %d0,%d0
	rts
	.size	ti85_halt, .-ti85_halt
	.align	2
	.globl	ti85_keys_port1_select
	.type	ti85_keys_port1_select, @function
ti85_keys_port1_select:
	move.b 7(%sp),selected_groups
	rts
	.size	ti85_keys_port1_select, .-ti85_keys_port1_select
	.align	2
	.globl	ti85_keys_port1_read
	.type	ti85_keys_port1_read, @function
ti85_keys_port1_read:
	subq.l #4,%sp
	move.l %d3,-(%sp)
	move.l %d2,-(%sp)
	move.b current_code,%d2
	tst.l repeats_left
	jeq .L162
	tst.l current_held
	jne .L187
	tst.b %d2
	jeq .L188
	moveq #0,%d3
	move.b selected_groups,%d3
	moveq #0,%d1
	move.b %d2,%d1
	move.l %d1,%d0
	subq.l #1,%d0
	lsr.l #3,%d0
	btst %d0,%d3
	jne .L162
	move.l %d1,-(%sp)
	move.l #32769,-(%sp)
	jsr ti85_poke
	addq.l #8,%sp
	tst.l current_held
	jne .L173
	move.l repeats_left,%d0
	subq.l #1,%d0
	move.l %d0,repeats_left
	jne .L172
.L173:
	jsr load_next_entry
.L172:
	subq.b #1,%d2
	moveq #7,%d0
	and.l %d0,%d2
	moveq #1,%d0
	lsl.l %d2,%d0
	not.b %d0
.L160:
	move.l (%sp)+,%d2
	move.l (%sp)+,%d3
	addq.l #4,%sp
	rts
.L187:
	tst.b %d2
	jeq .L174
	moveq #0,%d3
	move.b selected_groups,%d3
	moveq #0,%d1
	move.b %d2,%d1
	move.l %d1,%d0
	subq.l #1,%d0
	lsr.l #3,%d0
	btst %d0,%d3
	jne .L175
	subq.b #1,%d2
	moveq #7,%d0
	and.l %d0,%d2
	moveq #1,%d0
	lsl.l %d2,%d0
	not.b %d0
.L164:
	move.l %d1,-(%sp)
	move.l #32769,-(%sp)
	move.l %d0,16(%sp)
	jsr ti85_poke
	move.l repeats_left,%d1
	subq.l #1,%d1
	move.l %d1,repeats_left
	addq.l #8,%sp
	move.l 8(%sp),%d0
	tst.l %d1
	jne .L160
	jsr load_next_entry
	move.l 8(%sp),%d0
	move.l (%sp)+,%d2
	move.l (%sp)+,%d3
	addq.l #4,%sp
	rts
.L188:
	clr.l -(%sp)
	move.l #32769,-(%sp)
	jsr ti85_poke
	addq.l #8,%sp
	tst.l current_held
	jne .L169
	move.l repeats_left,%d0
	subq.l #1,%d0
	move.l %d0,repeats_left
	jne .L162
.L169:
	jsr load_next_entry
.L162:
	st %d0
	move.l (%sp)+,%d2
	move.l (%sp)+,%d3
	addq.l #4,%sp
	rts
.L174:
	st %d0
	moveq #0,%d1
	jra .L164
.L175:
	st %d0
	jra .L164
	.size	ti85_keys_port1_read, .-ti85_keys_port1_read
	.section	.rodata
	.type	word.0, @object
	.size	word.0, 5
word.0:
	.string	"hold"
	.data
	.type	selected_groups, @object
	.size	selected_groups, 1
selected_groups:
	.byte	-1
	.local	empty_polls
	.comm	empty_polls,4,2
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
.LC4:
	.string	"down"
.LC5:
	.string	"left"
.LC6:
	.string	"right"
.LC7:
	.string	"up"
.LC8:
	.string	"enter"
.LC9:
	.string	"+"
.LC10:
	.string	"-"
.LC11:
	.string	"*"
.LC12:
	.string	"/"
.LC13:
	.string	"^"
.LC14:
	.string	"clear"
.LC15:
	.string	"(-)"
.LC16:
	.string	"3"
.LC17:
	.string	"6"
.LC18:
	.string	"9"
.LC19:
	.string	")"
.LC20:
	.string	"2"
.LC21:
	.string	"5"
.LC22:
	.string	"8"
.LC23:
	.string	"("
.LC24:
	.string	"0"
.LC25:
	.string	"1"
.LC26:
	.string	"4"
.LC27:
	.string	"7"
.LC28:
	.string	"on"
.LC29:
	.string	"sto"
.LC30:
	.string	"alpha"
.LC31:
	.string	"f5"
.LC32:
	.string	"f4"
.LC33:
	.string	"f3"
.LC34:
	.string	"f2"
.LC35:
	.string	"f1"
.LC36:
	.string	"2nd"
.LC37:
	.string	"exit"
.LC38:
	.string	"more"
	.section	.rodata
	.align	2
	.type	key_names, @object
	.size	key_names, 216
key_names:
	.long	.LC0
	.byte	0
	.zero	1
	.long	.LC4
	.byte	1
	.zero	1
	.long	.LC5
	.byte	2
	.zero	1
	.long	.LC6
	.byte	3
	.zero	1
	.long	.LC7
	.byte	4
	.zero	1
	.long	.LC8
	.byte	9
	.zero	1
	.long	.LC9
	.byte	10
	.zero	1
	.long	.LC10
	.byte	11
	.zero	1
	.long	.LC11
	.byte	12
	.zero	1
	.long	.LC12
	.byte	13
	.zero	1
	.long	.LC13
	.byte	14
	.zero	1
	.long	.LC14
	.byte	15
	.zero	1
	.long	.LC15
	.byte	17
	.zero	1
	.long	.LC16
	.byte	18
	.zero	1
	.long	.LC17
	.byte	19
	.zero	1
	.long	.LC18
	.byte	20
	.zero	1
	.long	.LC19
	.byte	21
	.zero	1
	.long	.LC20
	.byte	26
	.zero	1
	.long	.LC21
	.byte	27
	.zero	1
	.long	.LC22
	.byte	28
	.zero	1
	.long	.LC23
	.byte	29
	.zero	1
	.long	.LC24
	.byte	33
	.zero	1
	.long	.LC25
	.byte	34
	.zero	1
	.long	.LC26
	.byte	35
	.zero	1
	.long	.LC27
	.byte	36
	.zero	1
	.long	.LC28
	.byte	41
	.zero	1
	.long	.LC29
	.byte	42
	.zero	1
	.long	.LC30
	.byte	48
	.zero	1
	.long	.LC31
	.byte	49
	.zero	1
	.long	.LC32
	.byte	50
	.zero	1
	.long	.LC33
	.byte	51
	.zero	1
	.long	.LC34
	.byte	52
	.zero	1
	.long	.LC35
	.byte	53
	.zero	1
	.long	.LC36
	.byte	54
	.zero	1
	.long	.LC37
	.byte	55
	.zero	1
	.long	.LC38
	.byte	56
	.zero	1
	.section	.note.GNU-stack,"",@progbits
