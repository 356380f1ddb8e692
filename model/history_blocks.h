#pragma once
// The memory of undo snapshots. A push that copies many bytes takes them
// all from one block: a mapping of its own, whose pages are put in place a
// piece at a time by one call each instead of a page fault every 4 KiB. Any other copy, and
// every copy where mapped blocks are off or the system refuses a mapping,
// is a heap block of one chunk.
//
// Snapshots share a chunk by holding copies of its handle. When the last
// one goes, a heap block is freed; a mapped block keeps the memory until
// the history hands its dead chunks' pages back, or fills the block again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// From this many bytes on, a push's copies go into one mapped block.
constexpr std::size_t HistoryLargeBlockBytes = std::size_t{2} << 20;

// Whether large copies go into mapped blocks (on at start). Process-wide:
// off, every chunk is a heap block of its own.
void SetHistoryMappedBlocks(bool on);
bool HistoryMappedBlocks();

class HistoryBlock;

// A run of bytes in a block that snapshots share; a default one is empty.
class HistoryChunk {
public:
    HistoryChunk() = default;
    HistoryChunk(const HistoryChunk& other);
    HistoryChunk(HistoryChunk&& other) noexcept = default;
    HistoryChunk& operator=(HistoryChunk other) noexcept;
    ~HistoryChunk();

    explicit operator bool() const { return block_ != nullptr; }
    const std::uint8_t* bytes() const;
    const HistoryBlock* block() const { return block_.get(); }

private:
    friend class HistoryBlock;
    friend class ReleasedChunks;
    HistoryChunk(std::shared_ptr<HistoryBlock> block, std::size_t index);

    std::shared_ptr<HistoryBlock> block_;
    std::size_t index_ = 0;
};

class HistoryBlock {
    struct Key {
        explicit Key() = default;
    };

public:
    // A mapped block of bytes for the given number of chunks; null when
    // mapped blocks are off, bytes are fewer than HistoryLargeBlockBytes or
    // the system refuses the mapping.
    static std::shared_ptr<HistoryBlock> Mapped(std::size_t bytes, std::size_t chunks);
    // A heap block for one chunk of bytes; throws std::bad_alloc.
    static std::shared_ptr<HistoryBlock> OnHeap(std::size_t bytes);

    explicit HistoryBlock(Key) {}
    ~HistoryBlock();
    HistoryBlock(const HistoryBlock&) = delete;
    HistoryBlock& operator=(const HistoryBlock&) = delete;

    // Copies length bytes in one go as the block's next chunks, chunkBytes
    // each but the last, and gives each of chunks the first handle of one.
    // A block being filled again puts them where its chunks of the same
    // numbers were, which must be as long. A heap block takes one chunk.
    static void Append(const std::shared_ptr<HistoryBlock>& block, const std::uint8_t* bytes, std::size_t length,
                       std::size_t chunkBytes, std::span<HistoryChunk> chunks);

    bool mapped() const { return !heap_; }

    // The bytes the block holds in memory now.
    std::size_t HeldBytes() const { return size_ - returnedBytes_; }

private:
    friend class HistoryChunk;
    friend class ReleasedChunks;
    struct Chunk {
        std::size_t offset = 0;
        std::size_t length = 0;
        std::size_t handles = 0;
        bool returned = false;
    };

    // Copies into a mapped block, taking its pages as it goes unless they are there.
    void CopyIn(std::uint8_t* target, const std::uint8_t* bytes, std::size_t length, bool pagesThere);
    // Hands the pages of the chunks that lost their last handle back.
    void ReturnDeadChunks();

    std::unique_ptr<std::uint8_t[]> heap_;  // empty when mapped
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t returnedBytes_ = 0;
    std::vector<Chunk> chunks_;  // of a mapped block
    std::size_t filled_ = 0;    // chunks appended in this filling
};

// The mapped blocks of the chunks that a push is about to drop. One of them
// that nothing else holds can take the push's copies again, sparing fresh
// memory; after the drop, the others hand back the pages of their chunks
// left without a handle, and those left with none go as a whole.
class ReleasedChunks {
public:
    // Before the chunk's handles are dropped.
    void Watch(const HistoryChunk& chunk);
    // A watched block that only the watched chunks hold, whose chunks are
    // as long as lengths, made ready to be filled again; null when there is
    // none.
    std::shared_ptr<HistoryBlock> TakeFor(const std::vector<std::size_t>& lengths);
    // After the drop.
    void ReturnDeadChunks();

private:
    struct Watched {
        std::shared_ptr<HistoryBlock> block;
        std::size_t handles = 0;
    };
    std::vector<Watched> blocks_;
};
