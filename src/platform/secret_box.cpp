/*
 * Encrypts and authenticates byte arrays with libsodium's secretbox: sealing puts a fresh random
 * nonce in front of its output and opening reads it from there, so both need only the same key.
 */
#include "platform/secret_box.h"

#include "platform/startup_error.h"

#include <sodium.h>

namespace kob {
namespace {

// A sealed text is the nonce, then the authentication tag, then the cipher text.
constexpr qsizetype kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* raw(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* raw(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

void prepareSodium()
{
    // A repeated call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw StartupError("cannot initialise encryption");
}

} // namespace

SecretBox::SecretBox(QByteArray key) : key_(std::move(key))
{
    prepareSodium();
    if (!isKey(key_))
        throw StartupError("the key for protected files is damaged");
}

QByteArray SecretBox::newKey()
{
    prepareSodium();
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(raw(key));
    return key;
}

bool SecretBox::isKey(const QByteArray& bytes)
{
    return bytes.size() == crypto_secretbox_KEYBYTES;
}

QByteArray SecretBox::seal(const QByteArray& plain) const
{
    QByteArray sealed(plain.size() + kOverhead, Qt::Uninitialized);
    // A nonce must not repeat under one key; 24 random bytes make that negligibly likely without a
    // counter to keep.
    randombytes_buf(raw(sealed), kNonceSize);
    crypto_secretbox_easy(raw(sealed) + kNonceSize, raw(plain), plain.size(), raw(sealed), raw(key_));
    return sealed;
}

std::optional<QByteArray> SecretBox::open(const QByteArray& sealed) const
{
    // Anything shorter would make the size below negative; exactly 40 bytes, nonce and tag alone,
    // can open to an empty text.
    if (sealed.size() < kOverhead)
        return std::nullopt;
    QByteArray plain(sealed.size() - kOverhead, Qt::Uninitialized);
    // The length counts the tag but not the nonce: 140 sealed bytes pass 116 and yield 100.
    if (crypto_secretbox_open_easy(raw(plain), raw(sealed) + kNonceSize, sealed.size() - kNonceSize,
                                   raw(sealed), raw(key_)) != 0)
        return std::nullopt;
    return plain;
}

} // namespace kob
