/* Shared by the runtime's host for 68000 Linux: ti85_host.c and its
 * neighbours. The registers at the last library call and its place are the
 * entries' (library/ti85_entries.h). */
#ifndef TI85_HOST_H
#define TI85_HOST_H

#include "../host_common/ti85_host_common.h"
#include "../library/ti85_entries.h"

enum exit_status {
    STATUS_DONE = 0, STATUS_USAGE = 1, STATUS_NO_KEYS = 2, STATUS_STEPS = 3,
    STATUS_OUTSIDE = 4, STATUS_BAD_KEYS = 5, STATUS_STACK = 6, STATUS_WRITE = 7
};

/* The end of the run: the screens, the state and the dumps, then the exit
 * status; stop_run first writes message to standard error, with the
 * instruction of the place said before it ahead of its last line feed. */
__attribute__((noreturn)) void end_run(int status);

/* The uses of the ROM as memory that the run made, as one line on standard
 * error (nothing when there were none); ti85_rom_host.c. */
void write_rom_report(void);

__attribute__((noreturn)) void stop_run(int status, const char *message);

/* Writes to standard error the source place of a 68000 code address (an address inside
 * the converted program, such as a return address into it), so that the user sees it as
 * "file:line: " before the message that follows. */
void say_place(unsigned long code_address);

/* The same for the address of an instruction itself (an interrupted or
 * faulting program counter). */
int say_place_of_instruction(unsigned long code_address);  /* 0: no place known */

/* After a message that began with a place, " (instruction)": the source
 * text at that place, cut like any input's text; nothing when the place
 * had none or no place was said. */
void say_placed_instruction(void);

/* The table say_place reads (zedmorph-run makes it; see ti85_places.c). */
void load_places(const char *name);

/* Messages on standard error. Every message begins with the program's name
 * (say_name); text that comes from an input goes through say_input_text. */
void say_error(const char *text);
void say_name(void);
void say_input_text(const char *text, unsigned long length);  /* cut after 40 bytes */
void say_escaped(const char *text, unsigned long length);     /* whole */
void say_hex4(unsigned short value);

/* The end of a bad command line: the problem, the usage, status 1. */
__attribute__((noreturn)) void usage(const char *problem);

/* A whole input file (a regular file, or standard input for "-") into
 * buffer; its length. A FIFO or a device is refused, as is a file of size
 * bytes or more; what names the input in the messages. */
unsigned long read_input_file(const char *name, char *buffer, unsigned long size, const char *what);

/* The file a name refers to, as device and inode; 0 when there is none. */
int identify_file(const char *name, unsigned long *device, unsigned long *inode);

/* Writes all of text to a file descriptor; 0 when some of it was lost. */
int write_all(long file, const char *text, unsigned long length);

/* Set when a write to standard output or to the image failed: the run then
 * ends with STATUS_WRITE unless it had already failed. */
extern int output_failed;

#endif
