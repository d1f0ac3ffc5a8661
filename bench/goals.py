#!/usr/bin/env python3
"""Runs the benchmarks that carry a goal and prints each goal's ratio to its plain baseline.

Usage: bench/goals.py [build folder, default build-rel] [source folder, default this checkout]

Each program runs once with five repetitions in random order, so that a slow spell of the machine falls on
both sides of a ratio instead of on one benchmark; the medians are compared. Where the two sides run inside
one benchmark in alternating blocks (the stages, the save), that benchmark's own ratio is taken.
"""
import json
import os
import subprocess
import sys

BUILD = sys.argv[1] if len(sys.argv) > 1 else 'build-rel'
SOURCE = sys.argv[2] if len(sys.argv) > 2 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UNIT = {'ns': 1e-9, 'us': 1e-6, 'ms': 1e-3, 's': 1.0}


def run(program, pattern):
    """The medians of the program's benchmarks that match the pattern, by name."""
    out = subprocess.run([os.path.join(BUILD, 'bench', program), f'--benchmark_filter={pattern}',
                          '--benchmark_repetitions=5', '--benchmark_enable_random_interleaving=true',
                          '--benchmark_report_aggregates_only=true', '--benchmark_format=json'],
                         capture_output=True, text=True, check=True, cwd=SOURCE,
                         env=dict(os.environ, KX_SOURCE_DIR=SOURCE))
    found = json.loads(out.stdout)['benchmarks']
    return {b['run_name']: b for b in found if b.get('aggregate_name') == 'median'}


def seconds(result):
    return result['real_time'] * UNIT[result['time_unit']]


def main():
    rows = []
    m = run('board_rules/kx_board_rules_bench', 'BM_CopyBoard$|BM_CompleteMove/0$')
    rows.append(('complete 9x9 move / board copy', '<= 50x', seconds(m['BM_CompleteMove/0']) / seconds(m['BM_CopyBoard'])))

    f = run('board/kx_board_bench',
            'BruteForce_FirstSwap|BruteForce_OneSwap|Finder_HasPossibleMove|Finder_CanSwapMatch|Floor_StampEveryRow')
    for arg, board in ((0, 'board with moves'), (1, 'board without moves')):
        rows.append((f'CanSwapMatch / brute-force one swap, {board}', '<= 1x',
                     seconds(f[f'Finder_CanSwapMatch/{arg}']) / seconds(f[f'BruteForce_OneSwap/{arg}'])))
    for arg, board in ((0, 'board with moves'), (1, 'board without moves')):
        brute = seconds(f[f'BruteForce_FirstSwap/{arg}'])
        rows.append((f'brute-force first swap / HasPossibleMove, {board}', '>= 30x',
                     brute / seconds(f[f'Finder_HasPossibleMove/{arg}'])))
        every_row = seconds(f[f'Finder_HasPossibleMoveAfterEveryRowChanged/{arg}']) - \
            seconds(f[f'Floor_StampEveryRow/{arg}'])
        rows.append((f'the same, the search reading every row, {board}', '>= 30x', brute / every_row))

    v = run('boardview/kx_boardview_bench', 'BM_PresentedMove|BM_PlainSpriteFrame|BM_PrepareViews')
    rows.append(('presented move frame / plain sprite frame', '<= 1.5x',
                 v['BM_PresentedMove']['us_per_frame'] * 1e-6 / seconds(v['BM_PlainSpriteFrame'])))

    s = run('localserver/kx_localserver_bench', 'BM_SavePairedWithDurableWrite|BM_LoadAccount|BM_PlainRead')
    rows.append(('save / plain durable write (paired)', '<= 1.5x',
                 s['BM_SavePairedWithDurableWrite/manual_time']['ratio_to_durable_write']))
    rows.append(('load / plain read', '<= 3x', seconds(s['BM_LoadAccount']) / seconds(s['BM_PlainRead'])))

    t = run('tables/kx_tables_bench', 'BM_PlainReadBinaryFiles|BM_LoadBinaryTables')
    rows.append(('binary tables / plain read of their files', '<= 3x',
                 seconds(t['BM_LoadBinaryTables']) / seconds(t['BM_PlainReadBinaryFiles'])))

    a = run('autoplay/kx_autoplay_bench', 'BM_AutoPlayStagePaired|BM_EnterStage|BM_BoardSetup')
    for level in (1, 16, 41):
        rows.append((f'whole-stage auto-play / complete-move rate, level {level} (paired)', '>= 0.5',
                     a[f'BM_AutoPlayStagePaired/{level}/manual_time']['ratio_to_complete_move']))
    for level in (1, 16, 41):
        rows.append((f'entering a stage / the board set-up alone, level {level}', '',
                     seconds(a[f'BM_EnterStage/{level}']) / seconds(a[f'BM_BoardSetup/{level}'])))

    print('| what | goal | now |')
    print('|---|---|---|')
    for name, goal, value in rows:
        print(f'| {name} | {goal} | {value:.2f}x |')
    views = v['BM_PrepareViews/manual_time']
    print(f"\nprepared views of a stage: {views['views']:.0f} views, "
          f"{views['kib_held'] / 1024:.1f} MiB, {seconds(views) * 1e3:.1f} ms")
    print('load average', json.dumps(os.getloadavg()))


if __name__ == '__main__':
    main()
