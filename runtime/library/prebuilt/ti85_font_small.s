| Generated from runtime/model/ti85_font_small.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_font_small.c"
	.text
	.align	2
	.globl	ti85_small_glyph
	.type	ti85_small_glyph, @function
ti85_small_glyph:
	movem.l #12320,-(%sp)
	move.l 16(%sp),%d0
	move.l 20(%sp),%a2
	move.b %d0,%d1
	add.b #-32,%d1
	cmp.b #94,%d1
	jhi .L9
	and.l #255,%d0
	moveq #-32,%d1
	add.l %d1,%d0
	add.l %d0,%d0
	add.l %d0,%d0
	lea small_art,%a0
	move.l (%a0,%d0.l),%a0
	move.l %a2,%a1
	move.l %a2,%d0
	addq.l #6,%d0
.L3:
	clr.b (%a1)+
	cmp.l %d0,%a1
	jne .L3
	move.b (%a0),%d1
	jeq .L10
	moveq #0,%d2
	sub.l %a1,%a1
	moveq #0,%d0
	moveq #127,%d3
	not.b %d3
.L8:
	cmp.b #47,%d1
	jeq .L15
	cmp.b #35,%d1
	jeq .L16
.L7:
	addq.l #1,%d2
	cmp.w #0,%a1
	jne .L6
	move.l %d2,%d0
.L6:
	addq.l #1,%a0
	move.b (%a0),%d1
	jne .L8
.L17:
	addq.l #1,%d0
	movem.l (%sp)+,#1036
	rts
.L16:
	move.l %d3,%d1
	lsr.l %d2,%d1
	or.b %d1,(%a2,%a1.l)
	jra .L7
.L15:
	addq.l #1,%a1
	moveq #0,%d2
	addq.l #1,%a0
	move.b (%a0),%d1
	jne .L8
	jra .L17
.L9:
	lea unknown_art,%a0
	move.l %a2,%a1
	move.l %a2,%d0
	addq.l #6,%d0
	jra .L3
.L10:
	moveq #1,%d0
	movem.l (%sp)+,#1036
	rts
	.size	ti85_small_glyph, .-ti85_small_glyph
	.section	.rodata
	.type	unknown_art, @object
	.size	unknown_art, 20
unknown_art:
	.string	"###/###/###/###/###"
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	".."
.LC1:
	.string	"#/#/#/./#"
.LC2:
	.string	"#.#/#.#"
.LC3:
	.string	".#.#./#####/.#.#./#####/.#.#."
.LC4:
	.string	".##/##./.#./.##/##."
.LC5:
	.string	"#.#/..#/.#./#../#.#"
.LC6:
	.string	".#../#.#./.#../#.#./.#.#"
.LC7:
	.string	"#/#"
.LC8:
	.string	".#/#./#./#./.#"
.LC9:
	.string	"#./.#/.#/.#/#."
.LC10:
	.string	".../#.#/.#./#.#"
.LC11:
	.string	".../.#./###/.#."
.LC12:
	.string	"../../../.#/#."
.LC13:
	.string	".../.../###"
.LC14:
	.string	"./././././#"
.LC15:
	.string	"..#/..#/.#./#../#.."
.LC16:
	.string	"###/#.#/#.#/#.#/###"
.LC17:
	.string	".#/##/.#/.#/.#"
.LC18:
	.string	"##./..#/.#./#../###"
.LC19:
	.string	"##./..#/.#./..#/##."
.LC20:
	.string	"#.#/#.#/###/..#/..#"
.LC21:
	.string	"###/#../##./..#/##."
.LC22:
	.string	".##/#../###/#.#/###"
.LC23:
	.string	"###/..#/.#./.#./.#."
.LC24:
	.string	"###/#.#/###/#.#/###"
.LC25:
	.string	"###/#.#/###/..#/##."
.LC26:
	.string	"./#/./#"
.LC27:
	.string	"../.#/../.#/#."
.LC28:
	.string	"..#/.#./#../.#./..#"
.LC29:
	.string	".../###/.../###"
.LC30:
	.string	"#../.#./..#/.#./#.."
.LC31:
	.string	"##./..#/.#./.../.#."
.LC32:
	.string	".##./#.##/#.##/#.../.##."
.LC33:
	.string	".#./#.#/###/#.#/#.#"
.LC34:
	.string	"##./#.#/##./#.#/##."
.LC35:
	.string	".##/#../#../#../.##"
.LC36:
	.string	"##./#.#/#.#/#.#/##."
.LC37:
	.string	"###/#../##./#../###"
.LC38:
	.string	"###/#../##./#../#.."
.LC39:
	.string	".##./#.../#.##/#..#/.###"
.LC40:
	.string	"#.#/#.#/###/#.#/#.#"
.LC41:
	.string	"###/.#./.#./.#./###"
.LC42:
	.string	"..#/..#/..#/#.#/.#."
.LC43:
	.string	"#.#/#.#/##./#.#/#.#"
.LC44:
	.string	"#../#../#../#../###"
.LC45:
	.string	"#...#/##.##/#.#.#/#...#/#...#"
.LC46:
	.string	"#..#/##.#/#.##/#..#/#..#"
.LC47:
	.string	".##./#..#/#..#/#..#/.##."
.LC48:
	.string	"##./#.#/##./#../#.."
.LC49:
	.string	".##./#..#/#..#/#.#./.#.#"
.LC50:
	.string	"##./#.#/##./#.#/#.#"
.LC51:
	.string	".##/#../.#./..#/##."
.LC52:
	.string	"###/.#./.#./.#./.#."
.LC53:
	.string	"#.#/#.#/#.#/#.#/###"
.LC54:
	.string	"#.#/#.#/#.#/#.#/.#."
.LC55:
	.string	"#...#/#...#/#.#.#/##.##/#...#"
.LC56:
	.string	"#.#/#.#/.#./#.#/#.#"
.LC57:
	.string	"#.#/#.#/.#./.#./.#."
.LC58:
	.string	"###/..#/.#./#../###"
.LC59:
	.string	"##/#./#./#./##"
.LC60:
	.string	"#../#../.#./..#/..#"
.LC61:
	.string	"##/.#/.#/.#/##"
.LC62:
	.string	".#./#.#"
.LC63:
	.string	".../.../.../.../###"
.LC64:
	.string	"#./.#"
.LC65:
	.string	".../.##/#.#/#.#/.##"
.LC66:
	.string	"#../##./#.#/#.#/##."
.LC67:
	.string	".../.##/#../#../.##"
.LC68:
	.string	"..#/.##/#.#/#.#/.##"
.LC69:
	.string	".../.#./#.#/##./.##"
.LC70:
	.string	"..#/.#./###/.#./.#."
.LC71:
	.string	".../.##/#.#/.##/..#/##."
.LC72:
	.string	"#../##./#.#/#.#/#.#"
.LC73:
	.string	"#/./#/#/#"
.LC74:
	.string	".#/../.#/.#/.#/#."
.LC75:
	.string	"#../#.#/##./#.#/#.#"
.LC76:
	.string	"#./#./#./#./.#"
.LC77:
	.string	"...../##.#./#.#.#/#.#.#/#.#.#"
.LC78:
	.string	".../##./#.#/#.#/#.#"
.LC79:
	.string	".../.#./#.#/#.#/.#."
.LC80:
	.string	".../##./#.#/#.#/##./#.."
.LC81:
	.string	".../.##/#.#/#.#/.##/..#"
.LC82:
	.string	".../#.#/##./#../#.."
.LC83:
	.string	".../.##/#../..#/##."
.LC84:
	.string	".#./###/.#./.#./..#"
.LC85:
	.string	".../#.#/#.#/#.#/.##"
.LC86:
	.string	".../#.#/#.#/#.#/.#."
.LC87:
	.string	"...../#...#/#.#.#/#.#.#/.#.#."
.LC88:
	.string	".../.../#.#/.#./#.#"
.LC89:
	.string	".../#.#/#.#/.##/..#/##."
.LC90:
	.string	".../###/.#./#../###"
.LC91:
	.string	".##/.#./#../.#./.##"
.LC92:
	.string	"#/#/#/#/#/#"
.LC93:
	.string	"##./.#./..#/.#./##."
.LC94:
	.string	"..../.#.#/#.#."
	.section	.rodata
	.align	2
	.type	small_art, @object
	.size	small_art, 380
small_art:
	.long	.LC0
	.long	.LC1
	.long	.LC2
	.long	.LC3
	.long	.LC4
	.long	.LC5
	.long	.LC6
	.long	.LC7
	.long	.LC8
	.long	.LC9
	.long	.LC10
	.long	.LC11
	.long	.LC12
	.long	.LC13
	.long	.LC14
	.long	.LC15
	.long	.LC16
	.long	.LC17
	.long	.LC18
	.long	.LC19
	.long	.LC20
	.long	.LC21
	.long	.LC22
	.long	.LC23
	.long	.LC24
	.long	.LC25
	.long	.LC26
	.long	.LC27
	.long	.LC28
	.long	.LC29
	.long	.LC30
	.long	.LC31
	.long	.LC32
	.long	.LC33
	.long	.LC34
	.long	.LC35
	.long	.LC36
	.long	.LC37
	.long	.LC38
	.long	.LC39
	.long	.LC40
	.long	.LC41
	.long	.LC42
	.long	.LC43
	.long	.LC44
	.long	.LC45
	.long	.LC46
	.long	.LC47
	.long	.LC48
	.long	.LC49
	.long	.LC50
	.long	.LC51
	.long	.LC52
	.long	.LC53
	.long	.LC54
	.long	.LC55
	.long	.LC56
	.long	.LC57
	.long	.LC58
	.long	.LC59
	.long	.LC60
	.long	.LC61
	.long	.LC62
	.long	.LC63
	.long	.LC64
	.long	.LC65
	.long	.LC66
	.long	.LC67
	.long	.LC68
	.long	.LC69
	.long	.LC70
	.long	.LC71
	.long	.LC72
	.long	.LC73
	.long	.LC74
	.long	.LC75
	.long	.LC76
	.long	.LC77
	.long	.LC78
	.long	.LC79
	.long	.LC80
	.long	.LC81
	.long	.LC82
	.long	.LC83
	.long	.LC84
	.long	.LC85
	.long	.LC86
	.long	.LC87
	.long	.LC88
	.long	.LC89
	.long	.LC90
	.long	.LC91
	.long	.LC92
	.long	.LC93
	.long	.LC94
	.section	.note.GNU-stack,"",@progbits
