// Feeds arbitrary bytes to the menu file reader and, when a menu loads, takes
// it everywhere a loaded menu goes in the core: into the live menu, through the
// editing rules, the transfer encoder with its checksums, the text listing and
// back out through the writer.
//
// The reader ignores everything after byte 738, so those bytes script a few
// edits on the loaded menu (three bytes each: operation, list, cell).

#include "digitlogic.h"
#include "qtstd.h"
#include "encoder.h"
#include "listing.h"
#include "menufile.h"
#include "paletteicons.h"
#include "placement.h"
#include "rowcommands.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace robomichi;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void encodeAndList(const Menu &menu)
{
    TransferStrings strings = encodeMenu(menu);
    check(strings.main.size() % 2 == 0 && strings.sub1.size() % 2 == 0
          && strings.sub2.size() % 2 == 0);
    const QStringList lines = toQStringList(fillMenuText(strings));
    check(!lines.isEmpty());
    addChecksum(strings.main);
    addChecksum(strings.sub1);
    addChecksum(strings.sub2);
}

Lane laneOf(std::uint8_t b)
{
    switch (b % 3) {
    case 0: return Lane::Repeat;
    case 1: return Lane::Action;
    default: return Lane::Condition;
    }
}

// One scripted edit, as the window would make it: drops only where the
// placement rules allow them, row commands on a clicked cell.
void edit(Menu &menu, std::uint8_t op, std::uint8_t listByte, std::uint8_t cellByte)
{
    const int list = listByte % kListCount;
    const Lane lane = laneOf(listByte / kListCount);
    const int cells = lane == Lane::Repeat ? repeatCellCount(list) : stepCount(list);
    const int cell = cellByte % cells;
    switch (op % 8) {
    case 0:
    case 1: {
        const CellCode dragged = paletteCode(1 + cellByte % kPaletteIconCount);
        Lane target;
        if (!laneOfCategory(category(dragged), &target))
            return;
        const int targetCells = target == Lane::Repeat ? repeatCellCount(list) : stepCount(list);
        const int step = (cellByte / kPaletteIconCount + op) % targetCells;
        if (isEligible(menu, list, target, step, dragged))
            applyDrop(menu, DropTarget{list, step, target}, dragged);
        return;
    }
    case 2:
        eraseCell(menu, list, lane, cell);
        return;
    case 3: {
        const int step = findStepOfCell(list, lane, cell);
        if (step >= 0)
            deleteStep(menu, list, step);
        return;
    }
    case 4: {
        const int step = findStepOfCell(list, lane, cell);
        if (step >= 0)
            insertStep(menu, list, step);
        return;
    }
    case 5: {
        // The time dialog opens on the stored preset and steps one digit.
        const int k = cellByte % kPresetCount;
        const Digits d = stepDigit(digitsOf(menu.presets[k]), listByte % 3, (op & 8) ? 1 : -1,
                                   kTimeLow, kTimeHigh);
        check(valueOf(d) >= kTimeLow && valueOf(d) <= kTimeHigh);
        menu.presets[k] = valueOf(d);
        applyPresetTime(menu, k, valueOf(d));
        return;
    }
    case 6: {
        const Digits d = stepDigit(digitsOf(menu.repeatCount), listByte % 3, (op & 8) ? 1 : -1,
                                   kCountLow, kCountHigh);
        check(valueOf(d) >= kCountLow && valueOf(d) <= kCountHigh);
        menu.repeatCount = valueOf(d);
        applyRepeatCount(menu, valueOf(d));
        return;
    }
    default:
        if (cellByte & 1)
            initialiseTimes(menu);
        else
            clearRepeatIcons(menu, list);
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);

    // A staging record with leftovers, as after earlier Opens and Undos.
    MenuSnapshot staging = makeSnapshot(Menu{}, 1, 2);
    staging.lists[1].kinds.fill(4);
    const MenuSnapshot before = staging;
    const ReadResult result = readMenuFile(in, staging);
    if (result != ReadResult::Ok) {
        check(staging == before);
        check(size < std::size_t(kMenuFileSize) || result == ReadResult::BadSignature);
        return 0;
    }
    check(size >= std::size_t(kMenuFileSize));

    Menu menu;
    applySnapshot(staging, menu);
    encodeAndList(menu);

    for (std::size_t i = kMenuFileSize; i + 3 <= size && i < kMenuFileSize + 3 * 64; i += 3)
        edit(menu, data[i], data[i + 1], data[i + 2]);
    encodeAndList(menu);

    // What comes back out must load again as the same cells.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    check(writeMenuFile(out, makeSnapshot(menu, staging.paletteTab, staging.listTab)));
    check(out.data().size() == kMenuFileSize);
    out.close();
    out.open(QIODevice::ReadOnly);
    MenuSnapshot again;
    check(readMenuFile(out, again) == ReadResult::Ok);
    Menu reloaded;
    applySnapshot(again, reloaded);
    for (int l = 0; l < kListCount; ++l) {
        check(reloaded.lists[l].repeat == menu.lists[l].repeat);
        check(reloaded.lists[l].action == menu.lists[l].action);
        check(reloaded.lists[l].condition == menu.lists[l].condition);
    }
    check(reloaded.presets == menu.presets && reloaded.repeatCount == menu.repeatCount);
    return 0;
}
