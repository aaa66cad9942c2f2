/* The keys a run presses, from its key script, as GET_KEY, OTH_PAUSE, halt,
 * STORE_KEY and the keypad port see them. See ti85_keys.c for the rules. */
#ifndef TI85_KEYS_H
#define TI85_KEYS_H

#include "ti85_model.h"

#define TI85_KEY_ENTER 0x09u

void ti85_keys_rewind(void);        /* back to the script's first key, keypad idle */
enum ti85_status ti85_keys_get_key(unsigned char *code);
enum ti85_status ti85_keys_wait_for_enter(void);
void ti85_keys_store(unsigned char code);
unsigned char ti85_keys_port1_read(void);
void ti85_keys_port1_select(unsigned char group_mask);

#endif
