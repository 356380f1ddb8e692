#include "model/history_blocks.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

#if __has_include(<sys/mman.h>) && __has_include(<unistd.h>)
#include <sys/mman.h>
#include <unistd.h>
#if defined(MADV_POPULATE_WRITE) && defined(MADV_DONTNEED) && defined(MAP_ANONYMOUS)
#define HISTORY_BLOCKS_MAP 1
#endif
#endif

namespace {

std::atomic<bool> mappedBlocks{true};

#ifdef HISTORY_BLOCKS_MAP

std::size_t PageBytes()
{
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? static_cast<std::size_t>(page) : 4096;
}

// An anonymous mapping of bytes (whole pages); nullptr when the system refuses.
std::uint8_t* MapAnonymous(std::size_t bytes)
{
    void* mapping = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return mapping == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(mapping);
}

// Puts in place every page that the bytes at p touch, in one call rather
// than a page fault each 4 KiB. Where the system refuses, the copy that
// follows takes its page faults instead.
void TakePages(std::uint8_t* p, std::size_t bytes)
{
    const std::size_t page = PageBytes();
    const auto first = reinterpret_cast<std::uintptr_t>(p) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(p) + bytes + page - 1) / page * page;
    madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

// The pages of a fresh block are taken this much at a time, just ahead of
// the copy into them, while the pages the system just cleared are still in
// the caches.
constexpr std::size_t TakenAtOnce = std::size_t{256} << 10;

#endif

}  // namespace

void SetHistoryMappedBlocks(bool on)
{
    mappedBlocks.store(on, std::memory_order_relaxed);
}

bool HistoryMappedBlocks()
{
    return mappedBlocks.load(std::memory_order_relaxed);
}

HistoryChunk::HistoryChunk(std::shared_ptr<HistoryBlock> block, std::size_t index)
    : block_(std::move(block)), index_(index)
{
}

HistoryChunk::HistoryChunk(const HistoryChunk& other) : block_(other.block_), index_(other.index_)
{
    if (block_ && block_->mapped())
        ++block_->chunks_[index_].handles;
}

HistoryChunk& HistoryChunk::operator=(HistoryChunk other) noexcept
{
    std::swap(block_, other.block_);
    std::swap(index_, other.index_);
    return *this;
}

HistoryChunk::~HistoryChunk()
{
    if (block_ && block_->mapped())
        --block_->chunks_[index_].handles;
}

const std::uint8_t* HistoryChunk::bytes() const
{
    if (!block_)
        return nullptr;
    return block_->mapped() ? block_->data_ + block_->chunks_[index_].offset : block_->data_;
}

std::shared_ptr<HistoryBlock> HistoryBlock::Mapped(std::size_t bytes, std::size_t chunks)
{
#ifdef HISTORY_BLOCKS_MAP
    const std::size_t page = PageBytes();
    if (!HistoryMappedBlocks() || bytes < HistoryLargeBlockBytes || bytes > SIZE_MAX - page)
        return nullptr;
    auto block = std::make_shared<HistoryBlock>(Key{});
    block->chunks_.reserve(chunks);
    const std::size_t length = (bytes + page - 1) / page * page;
    block->data_ = MapAnonymous(length);
    if (!block->data_)
        return nullptr;
    block->size_ = length;
    return block;
#else
    (void)bytes;
    (void)chunks;
    return nullptr;
#endif
}

std::shared_ptr<HistoryBlock> HistoryBlock::OnHeap(std::size_t bytes)
{
    auto block = std::make_shared<HistoryBlock>(Key{});
    block->heap_ = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
    block->data_ = block->heap_.get();
    block->size_ = bytes;
    return block;
}

HistoryBlock::~HistoryBlock()
{
#ifdef HISTORY_BLOCKS_MAP
    if (mapped() && data_)
        munmap(data_, size_);
#endif
}

void HistoryBlock::Append(const std::shared_ptr<HistoryBlock>& block, const std::uint8_t* bytes,
                          std::size_t length, std::size_t chunkBytes, std::span<HistoryChunk> chunks)
{
    HistoryBlock& b = *block;
    if (!b.mapped()) {
        std::memcpy(b.data_, bytes, length);
        chunks[0] = HistoryChunk(block, 0);
        return;
    }
    // Filled again, the block puts the chunks where they were, in pages
    // already there; filled first, it appends them after the last.
    const bool again = b.filled_ < b.chunks_.size();
    std::size_t start = 0;
    if (again)
        start = b.chunks_[b.filled_].offset;
    else if (!b.chunks_.empty())
        start = b.chunks_.back().offset + b.chunks_.back().length;
    b.CopyIn(b.data_ + start, bytes, length, again);
    std::size_t offset = start;
    for (HistoryChunk& chunk : chunks) {
        const std::size_t chunkLength = std::min(chunkBytes, start + length - offset);
        if (b.filled_ == b.chunks_.size())
            b.chunks_.push_back(Chunk{offset, chunkLength, 0, false});
        ++b.chunks_[b.filled_].handles;
        chunk = HistoryChunk(block, b.filled_++);
        offset += chunkLength;
    }
}

void HistoryBlock::CopyIn(std::uint8_t* target, const std::uint8_t* bytes, std::size_t length, bool pagesThere)
{
#ifdef HISTORY_BLOCKS_MAP
    if (!pagesThere) {
        for (std::size_t done = 0; done < length; done += TakenAtOnce) {
            const std::size_t piece = std::min(TakenAtOnce, length - done);
            TakePages(target + done, piece);
            std::memcpy(target + done, bytes + done, piece);
        }
        return;
    }
#endif
    std::memcpy(target, bytes, length);
}

void HistoryBlock::ReturnDeadChunks()
{
#ifdef HISTORY_BLOCKS_MAP
    if (!mapped() || !data_)
        return;
    const std::size_t page = PageBytes();
    // Dead chunks next to each other go back in one call; a page that a
    // live chunk shares stays.
    bool inRun = false;
    std::size_t runStart = 0, runEnd = 0;
    auto returnRun = [&] {
        const std::size_t first = (runStart + page - 1) / page * page, last = runEnd / page * page;
        if (last > first && madvise(data_ + first, last - first, MADV_DONTNEED) == 0)
            returnedBytes_ += last - first;
        inRun = false;
    };
    for (Chunk& chunk : chunks_) {
        const bool dead = chunk.handles == 0 && !chunk.returned;
        if (inRun && (!dead || chunk.offset != runEnd))
            returnRun();
        if (!dead)
            continue;
        if (!inRun) {
            inRun = true;
            runStart = chunk.offset;
        }
        runEnd = chunk.offset + chunk.length;
        chunk.returned = true;
    }
    if (inRun)
        returnRun();
#endif
}

void ReleasedChunks::Watch(const HistoryChunk& chunk)
{
    const std::shared_ptr<HistoryBlock>& block = chunk.block_;
    if (!block || !block->mapped())
        return;
    // A snapshot's chunks come in runs of one block, so look from the back.
    auto known = std::find_if(blocks_.rbegin(), blocks_.rend(), [&](const Watched& w) { return w.block == block; });
    if (known != blocks_.rend())
        ++known->handles;
    else
        blocks_.push_back(Watched{block, 1});
}

std::shared_ptr<HistoryBlock> ReleasedChunks::TakeFor(const std::vector<std::size_t>& lengths)
{
    for (Watched& watched : blocks_) {
        HistoryBlock& block = *watched.block;
        // Every handle of it is in the chunks about to go, and none of its
        // pages went back: it can take the same layout again.
        if (watched.block.use_count() != static_cast<long>(watched.handles) + 1 || block.returnedBytes_ != 0 ||
            block.chunks_.size() != lengths.size())
            continue;
        if (!std::equal(lengths.begin(), lengths.end(), block.chunks_.begin(),
                        [](std::size_t length, const HistoryBlock::Chunk& chunk) { return chunk.length == length; }))
            continue;
        for (HistoryBlock::Chunk& chunk : block.chunks_)
            chunk.returned = false;
        block.filled_ = 0;
        return watched.block;
    }
    return nullptr;
}

void ReleasedChunks::ReturnDeadChunks()
{
    for (const Watched& watched : blocks_) {
        if (watched.block.use_count() > 1)
            watched.block->ReturnDeadChunks();
    }
    blocks_.clear();
}
