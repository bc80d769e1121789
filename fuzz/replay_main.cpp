// Replays a fuzz target's seed corpus, then mutates the seeds for a fixed
// number of rounds with a fixed seed, so every test run exercises the same
// few thousand hostile inputs under AddressSanitizer and UBSan.
//
//   fuzz_NAME CORPUS_DIR [ROUNDS] [SEED]

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/file_bytes.h"
#include "base/file_handle.h"
#include "fuzz_target.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A seed's bytes; what could be read of it when the read fails.
Bytes read_file(const std::filesystem::path& p) {
    Bytes bytes;
    int error = 0;
    if (FILE_HANDLE file{std::fopen(p.c_str(), "rb")}) read_to_end(file.get(), bytes, error);
    return bytes;
}

// Byte-level mutations in the spirit of libFuzzer's: flip, replace, insert,
// erase, duplicate a stretch, splice in another seed, or swap in an
// interesting token.
Bytes mutate(const Bytes& seed, const std::vector<Bytes>& seeds, std::mt19937& rng) {
    static const char* tokens[] = {
        " ",     "\n",    "\r\n",    "\t",        "[",          "]",      "(",     ")",
        "0",     "-1",    "1e308",   "nan",       "2147483648", "65536",  "#",     "TEMPLATE ",
        "END",   "PIVOT", "SPECIAL", "TICKSCNUM", "POLYTRANS",  "BZHABA", "ZHABA", "0,0,6",
        "1,1,4", "=",     "\x80",    "\x7f",      "\xff",       "\0"};
    Bytes b = seed;
    int steps = 1 + static_cast<int>(rng() % 4);
    for (int s = 0; s < steps; ++s) {
        size_t pos = b.empty() ? 0 : rng() % (b.size() + 1);
        switch (rng() % 7) {
            case 0:
                if (pos < b.size()) b[pos] ^= static_cast<uint8_t>(1u << (rng() % 8));
                break;
            case 1:
                if (pos < b.size()) b[pos] = static_cast<uint8_t>(rng());
                break;
            case 2:
                b.insert(b.begin() + pos, static_cast<uint8_t>(rng()));
                break;
            case 3:
                if (pos < b.size())
                    b.erase(b.begin() + pos, b.begin() + pos + 1 + rng() % (b.size() - pos));
                break;
            case 4:
                if (pos < b.size()) {
                    size_t len = 1 + rng() % (b.size() - pos);
                    Bytes piece(b.begin() + pos, b.begin() + pos + len);
                    b.insert(b.begin() + rng() % (b.size() + 1), piece.begin(), piece.end());
                }
                break;
            case 5: {
                const Bytes& other = seeds[rng() % seeds.size()];
                if (!other.empty()) {
                    size_t from = rng() % other.size();
                    size_t len = 1 + rng() % (other.size() - from);
                    b.insert(b.begin() + pos, other.begin() + from, other.begin() + from + len);
                }
                break;
            }
            default: {
                const char* t = tokens[rng() % std::size(tokens)];
                std::string tok = *t ? t : std::string(1, '\0');
                b.insert(b.begin() + pos, tok.begin(), tok.end());
                break;
            }
        }
    }
    // Keep inputs small enough that a round stays fast.
    constexpr size_t kMaxInput = 1 << 16;
    if (b.size() > kMaxInput) b.resize(kMaxInput);
    return b;
}

// The input being run, so that a failing one can be saved for replay.
const Bytes* current = nullptr;

void save_current(int sig) {
    // Only async-signal-safe calls here.
    if (current) {
        int fd = open("fuzz-failure.bin", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ssize_t ignored = write(fd, current->data(), current->size());
            (void)ignored;
            close(fd);
        }
        const char note[] = "\nthe failing input was saved to fuzz-failure.bin\n";
        ssize_t ignored = write(2, note, sizeof note - 1);
        (void)ignored;
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void run(const Bytes& input) {
    current = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    current = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [ROUNDS] [SEED]\n", argv[0]);
        return 2;
    }
    int rounds = argc > 2 ? std::atoi(argv[2]) : 2000;
    unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 12345u;

    std::vector<Bytes> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.is_regular_file()) seeds.push_back(read_file(entry.path()));
    if (seeds.empty()) seeds.emplace_back();

    std::signal(SIGABRT, save_current);
    std::signal(SIGSEGV, save_current);
    for (const Bytes& s : seeds) run(s);

    std::printf("replaying %zu seeds, then %d mutations with seed %u\n", seeds.size(), rounds,
                seed);
    std::mt19937 rng(seed);
    for (int i = 0; i < rounds; ++i) {
        Bytes input = mutate(seeds[rng() % seeds.size()], seeds, rng);
        run(input);
    }
    std::printf("done\n");
    return 0;
}
