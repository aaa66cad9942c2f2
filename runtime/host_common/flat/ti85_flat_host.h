/* A host for the model on a PC: the Z80's 64 KB as one flat array, and the
 * model's output sent to a function the caller picks (standard output until
 * one is set); the keys and the display are host_common's. For the model's
 * tests. */
#ifndef TI85_FLAT_HOST_H
#define TI85_FLAT_HOST_H

#ifdef __cplusplus
extern "C" {
#endif

extern unsigned char ti85_flat_memory[65536];

typedef void ti85_flat_output(const char *text, unsigned long length, void *context);
/* output 0 restores standard output */
void ti85_flat_host_set_output(ti85_flat_output *output, void *context);

#ifdef __cplusplus
}
#endif

#endif
