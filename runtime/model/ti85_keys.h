/* The keys a run presses, from the host's input, as GET_KEY, OTH_PAUSE, halt,
 * STORE_KEY and the keypad port see them. See ti85_keys.c for the rules. */
#ifndef TI85_KEYS_H
#define TI85_KEYS_H

#include "ti85_model.h"

#define TI85_KEY_ENTER 0x09u

void ti85_keys_reset(void);         /* keypad idle, no key down, no polls yet */
enum ti85_status ti85_keys_get_key(unsigned char *code);
enum ti85_status ti85_keys_wait_for_enter(void);
void ti85_keys_store(unsigned char code);
unsigned char ti85_keys_port1_read(void);
void ti85_keys_port1_select(unsigned char group_mask);

#endif
