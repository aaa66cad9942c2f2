// Under fast: the forms of two adjacent instructions written as one (a call
// that a return ends, a pair's low byte with its high byte cleared, a number
// stored at an even address) and the reads of the program's own bytes
// relative to the pc, over whole small programs. Expected lines are written
// out in full: every blank counts. A write to the program's own bytes is
// relative to a0, which reaches them as Z80 memory: the program's start,
// _comment, is at a0+$2000.
#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"

namespace zedmorph {
namespace {

TEST(FastPairedForms, ACallThatAReturnEndsJumpsAndALabelledReturnStays) {
    const std::string source =
        "start:  call sub\n"
        "        ret\n"
        "        call sub\n"
        "done:   ret\n"
        "sub:    ROM_CALL(OTH_PAUSE)\n"
        "        ret\n";
    EXPECT_EQ("        __LABEL start\n"
              "        bra     RA_sub\n"
              "        bra     RA_sub\n"
              "        __LABEL done\n"
              "        rts\n"
              "        __LABEL sub\n"
              "        jmp     ti85lib2@0003\n",
              test::convert_body(source, {"fast"}));
    EXPECT_EQ("        __LABEL start\n"
              "        bsr     RA_sub\n"
              "        rts\n"
              "        bsr     RA_sub\n"
              "        __LABEL done\n"
              "        rts\n"
              "        __LABEL sub\n"
              "        jsr     ti85lib2@0003\n"
              "        rts\n",
              test::convert_body(source));
}

TEST(FastPairedForms, ALowByteAndAClearedHighByteAreOneMoveq) {
    const std::string source =
        "        ld l,a\n"
        "        ld h,0\n"
        "        ld d,0\n"
        "        ld e,c\n"
        "        ld c,(ix+2)\n"
        "        ld b,0\n"
        "        ld l,a\n"
        "here:   ld h,0\n"
        "        ret\n";
    EXPECT_EQ("        moveq   #0,d4\n"
              "        move.b  d7,d4\n"
              "        moveq   #0,d3\n"
              "        move.b  d2,d3\n"
              "        __ADDR  5\n"
              "        moveq   #0,d2\n"
              "        move.b  2(a5),d2\n"
              "        move.b  d7,d4\n"
              "        __LABEL here\n"
              "        and.w   #$ff,d4\n"
              "        rts\n",
              test::convert_body(source, {"fast"}));
}

// The clear may come first only where the load reads no byte of the pair:
// not through the pair itself, nor from its high half.
TEST(FastPairedForms, AClearBeforeALoadThatReadsThePairStaysApart) {
    const std::string source =
        "        ld h,0\n"
        "        ld l,(hl)\n"
        "        ld l,a\n"
        "        ld h,0\n"
        "        ld h,0\n"
        "        ld l,h\n"
        "        ret\n";
    EXPECT_EQ("        and.w   #$ff,d4\n"
              "        __ADDR  4\n"
              "        move.b  (a4),d4\n"
              "        moveq   #0,d4\n"
              "        move.b  d7,d4\n"
              "        and.w   #$ff,d4\n"
              "        move.w  d4,(a1)\n"
              "        move.b  (a1),d4\n"
              "        rts\n",
              test::convert_body(source, {"fast"}));
}

TEST(FastPairedForms, ANumberStoredAtAnEvenAddressIsOneTurnedWord) {
    const std::string source =
        "        ld hl,$1234\n"
        "        ld (word),hl\n"
        "        ld bc,4*256+5\n"
        "        ; a comment between\n"
        "        ld ($8000),bc\n"
        "        ld de,7\n"
        "again:  ld (word),de\n"
        "        ret\n"
        "word:   .dw 0\n";
    EXPECT_EQ("        move.w  #$1234+0,d4\n"
              "        move.w  #$3412,RA_word-_comment+$2000(a0)\n"
              "        move.w  #4*256+5+0,d2\n"
              "        move.w  #$0504,(($8000-$7000)&$7FFF)(a0)\n"
              "        move.w  #7+0,d3\n"
              "        __LABEL again\n"
              "        move.w  d3,-(sp)\n"
              "        move.b  (sp)+,RA_word+1-_comment+$2000(a0)\n"
              "        move.b  d3,RA_word-_comment+$2000(a0)\n"
              "        rts\n"
              "        __LABEL word\n"
              "        __DW    0\n",
              test::convert_body(source, {"fast"}));
}

TEST(FastPairedForms, ReadsOfTheProgramsOwnBytesAreRelativeToThePc) {
    const std::string source =
        "        ld a,(byte)\n"
        "        ld de,(word)\n"
        "        ld hl,(byte)\n"
        "        ld a,(word-1)\n"
        "        ret\n"
        "byte:   .db 5\n"
        "        .db 6\n"
        "word:   .dw 0\n";
    EXPECT_EQ("        move.b  RA_byte(pc),d7\n"
              "        move.w  RA_word(pc),d3\n"
              "        ror.w   #8,d3\n"
              "        move.w  RA_byte(pc),d4\n"
              "        ror.w   #8,d4\n"
              "        move.b  RA_word-1(pc),d7\n"
              "        rts\n"
              "        __LABEL byte\n"
              "        dc.b    5\n"
              "        dc.b    6\n"
              "        __LABEL word\n"
              "        __DW    0\n",
              test::convert_body(source, {"fast"}));
}

}  // namespace
}  // namespace zedmorph
