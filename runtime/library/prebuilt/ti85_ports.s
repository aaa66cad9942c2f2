| Generated from runtime/model/ti85_ports.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_ports.c"
	.text
	.align	2
	.globl	ti85_port_in
	.type	ti85_port_in, @function
ti85_port_in:
	cmp.b #1,7(%sp)
	jeq .L5
	clr.b %d0
	rts
.L5:
	jra ti85_keys_port1_read
	.size	ti85_port_in, .-ti85_port_in
	.align	2
	.globl	ti85_port_out
	.type	ti85_port_out, @function
ti85_port_out:
	move.l 8(%sp),%d0
	cmp.b #1,7(%sp)
	jeq .L10
	rts
.L10:
	moveq #0,%d1
	not.b %d1
	and.l %d0,%d1
	move.l %d1,4(%sp)
	jra ti85_keys_port1_select
	.size	ti85_port_out, .-ti85_port_out
	.section	.note.GNU-stack,"",@progbits
