/* The converted program's command line (see ti85_command_line.c). */
#ifndef TI85_COMMAND_LINE_H
#define TI85_COMMAND_LINE_H

enum { MAX_DUMPS = 16, KEY_SCRIPT_SIZE = 1 << 18, DEFAULT_STEPS = 10000000ul };

struct run_options {
    unsigned long steps;
    struct { unsigned short start, length; } dumps[MAX_DUMPS];
    int dump_count;
    int want_state;
    const char *pbm_name;
    char *key_script;           /* KEY_SCRIPT_SIZE bytes, the caller's */
    unsigned long key_length;
};

/* Fills run (whose steps and key_script the caller set) from the words
 * after the program's name; a bad word ends the run with status 1. */
void read_command_line(long argc, char **argv, struct run_options *run);

#endif
