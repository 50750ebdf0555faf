/*
 * Encrypts and decrypts single 32-byte blocks. The constructor expands the key into 15 round keys,
 * which both directions read and neither changes; encryption walks them from first to last,
 * decryption from last to first, undoing each step. The S-boxes are computed at compile time from
 * the field arithmetic in XTime and Mul. Chaining of blocks and padding are left to the caller.
 */
#include "game/profile/crypto/Rijndael256.h"

#include <cstring>

namespace Vexlore {
namespace {

constexpr int Nb = 8;  // columns of the state
constexpr int Nk = 8;  // words of the key
constexpr int Nr = Rijndael256::Rounds;

// Row r of the state moves left by Shift[r] columns; these are Rijndael's offsets for Nb = 8
// (smaller blocks use 0, 1, 2, 3).
constexpr int Shift[4] = {0, 1, 3, 4};

// Multiplies by x in GF(2^8): when the top bit is shifted out, 0x1b reduces the result back to
// eight bits. 0x57 gives 0xae, and 0xae gives 0x47.
constexpr uint8_t XTime(uint8_t x) {
    return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

// Shift-and-add multiplication with XOR as the addition: each set bit of b adds the matching
// doubling of a. Mul(0x57, 3) is 0x57 ^ 0xae = 0xf9.
constexpr uint8_t Mul(uint8_t a, uint8_t b) {
    uint8_t p = 0;
    while (b) {
        if (b & 1) p ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return p;
}

// The S-box is derived, not typed in: multiplicative inverse in GF(2^8), then the affine map.
struct SBoxes {
    uint8_t forward[256];
    uint8_t inverse[256];
};

constexpr SBoxes MakeSBoxes() {
    SBoxes s{};
    for (int x = 0; x < 256; ++x) {
        // Zero has no inverse; the cipher defines it as 0, so forward[0] is the bare constant
        // 0x63.
        uint8_t inv = 0;
        if (x != 0) {
            for (int y = 1; y < 256; ++y) {
                if (Mul(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) == 1) {
                    inv = static_cast<uint8_t>(y);
                    break;
                }
            }
        }
        uint8_t v = inv;
        uint8_t out = 0x63;
        // XORs the inverse with its left rotations by 1 to 4 bits. For x = 1 the inverse is 1, the
        // five terms make 0x1f, and 0x63 ^ 0x1f = 0x7c.
        for (int i = 0; i < 5; ++i) {
            out ^= v;
            v = static_cast<uint8_t>((v << 1) | (v >> 7));
        }
        s.forward[x] = out;
    }
    for (int x = 0; x < 256; ++x) s.inverse[s.forward[x]] = static_cast<uint8_t>(x);
    return s;
}

constexpr SBoxes Boxes = MakeSBoxes();
// Stops the build if a change to the field arithmetic or the affine step alters these known S-box
// entries.
static_assert(Boxes.forward[0x00] == 0x63 && Boxes.forward[0x53] == 0xed && Boxes.forward[0xff] == 0x16);

using State = uint8_t[4 * Nb];  // byte (row r, column c) at index r + 4c

void AddRoundKey(State& s, const uint8_t* key) {
    for (int i = 0; i < 4 * Nb; ++i) s[i] ^= key[i];
}

void SubBytes(State& s, const uint8_t* box) {
    for (int i = 0; i < 4 * Nb; ++i) s[i] = box[s[i]];
}

void ShiftRows(State& s, bool inverse) {
    for (int r = 1; r < 4; ++r) {
        // The row is gathered in a copy first, since writing in place would overwrite columns
        // still to be read.
        uint8_t row[Nb];
        for (int c = 0; c < Nb; ++c) {
            // Adding Nb keeps the left side of % from going negative. In row 3, encryption fills
            // column 6 from column (6 + 4) % 8 = 2, and the inverse fills column 2 from (2 - 4 +
            // 8) % 8 = 6.
            int from = inverse ? (c - Shift[r] + Nb) % Nb : (c + Shift[r]) % Nb;
            row[c] = s[r + 4 * from];
        }
        for (int c = 0; c < Nb; ++c) s[r + 4 * c] = row[c];
    }
}

void MixColumns(State& s) {
    for (int c = 0; c < Nb; ++c) {
        uint8_t* col = s + 4 * c;
        // All four bytes are saved because each output byte depends on the whole old column.
        uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = static_cast<uint8_t>(Mul(a0, 2) ^ Mul(a1, 3) ^ a2 ^ a3);
        col[1] = static_cast<uint8_t>(a0 ^ Mul(a1, 2) ^ Mul(a2, 3) ^ a3);
        col[2] = static_cast<uint8_t>(a0 ^ a1 ^ Mul(a2, 2) ^ Mul(a3, 3));
        col[3] = static_cast<uint8_t>(Mul(a0, 3) ^ a1 ^ a2 ^ Mul(a3, 2));
    }
}

void InvMixColumns(State& s) {
    for (int c = 0; c < Nb; ++c) {
        uint8_t* col = s + 4 * c;
        uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        // These factors are the inverse of the matrix in MixColumns: its first row 2, 3, 1, 1
        // against the first column 14, 9, 13, 11 here gives 28 ^ 27 ^ 13 ^ 11 = 1.
        col[0] = static_cast<uint8_t>(Mul(a0, 14) ^ Mul(a1, 11) ^ Mul(a2, 13) ^ Mul(a3, 9));
        col[1] = static_cast<uint8_t>(Mul(a0, 9) ^ Mul(a1, 14) ^ Mul(a2, 11) ^ Mul(a3, 13));
        col[2] = static_cast<uint8_t>(Mul(a0, 13) ^ Mul(a1, 9) ^ Mul(a2, 14) ^ Mul(a3, 11));
        col[3] = static_cast<uint8_t>(Mul(a0, 11) ^ Mul(a1, 13) ^ Mul(a2, 9) ^ Mul(a3, 14));
    }
}

}  // namespace

Rijndael256::Rijndael256(const Key& key) {
    // Key schedule: words w[i] of 4 bytes, Nb × (Nr + 1) of them, stored back to back.
    uint8_t* w = roundKeys_.data();
    std::memcpy(w, key.data(), KeySize);
    uint8_t rcon = 0x01;
    // The first 8 words are the key itself; the loop fills words 8 to 119, each from the word
    // before it and the one 8 back, so they must be made in order.
    for (int i = Nk; i < Nb * (Nr + 1); ++i) {
        uint8_t t[4];
        std::memcpy(t, w + 4 * (i - 1), 4);
        if (i % Nk == 0) {
            // Saved because t[0] is overwritten before the rotation needs it for t[3].
            uint8_t first = t[0];
            t[0] = static_cast<uint8_t>(Boxes.forward[t[1]] ^ rcon);
            t[1] = Boxes.forward[t[2]];
            t[2] = Boxes.forward[t[3]];
            t[3] = Boxes.forward[first];
            // Used 14 times in all, so it passes 0x80 and must wrap through the field to 0x1b
            // instead of shifting to zero.
            rcon = XTime(rcon);
        } else if (i % Nk == 4) {
            // The extra SubWord of keys longer than six words.
            for (uint8_t& b : t) b = Boxes.forward[b];
        }
        for (int j = 0; j < 4; ++j) w[4 * i + j] = static_cast<uint8_t>(w[4 * (i - Nk) + j] ^ t[j]);
    }
}

Rijndael256::~Rijndael256() {
    // Round keys are the pass phrase's key in all but name; do not leave them in freed memory.
    volatile uint8_t* p = roundKeys_.data();
    // Writing through a volatile pointer keeps the compiler from dropping these stores as dead
    // just before the object ends.
    for (size_t i = 0; i < roundKeys_.size(); ++i) p[i] = 0;
}

void Rijndael256::EncryptBlock(std::span<const uint8_t, BlockSize> in,
                               std::span<uint8_t, BlockSize> out) const {
    State s;
    std::memcpy(s, in.data(), BlockSize);
    AddRoundKey(s, roundKeys_.data());
    for (int round = 1; round < Nr; ++round) {
        SubBytes(s, Boxes.forward);
        ShiftRows(s, false);
        MixColumns(s);
        AddRoundKey(s, roundKeys_.data() + BlockSize * round);
    }
    // The last round has no MixColumns, and DecryptBlock relies on that by starting without
    // InvMixColumns.
    SubBytes(s, Boxes.forward);
    ShiftRows(s, false);
    AddRoundKey(s, roundKeys_.data() + BlockSize * Nr);
    std::memcpy(out.data(), s, BlockSize);
}

void Rijndael256::DecryptBlock(std::span<const uint8_t, BlockSize> in,
                               std::span<uint8_t, BlockSize> out) const {
    State s;
    std::memcpy(s, in.data(), BlockSize);
    AddRoundKey(s, roundKeys_.data() + BlockSize * Nr);
    for (int round = Nr - 1; round > 0; --round) {
        ShiftRows(s, true);
        SubBytes(s, Boxes.inverse);
        // The round key must come off before InvMixColumns, because encryption added it after
        // MixColumns; swapping the two would need transformed round keys.
        AddRoundKey(s, roundKeys_.data() + BlockSize * round);
        InvMixColumns(s);
    }
    ShiftRows(s, true);
    SubBytes(s, Boxes.inverse);
    AddRoundKey(s, roundKeys_.data());
    std::memcpy(out.data(), s, BlockSize);
}

}  // namespace Vexlore
