"""The translation string table: English for every text, Korean as the second language. The languages
without translations of their own carry the English texts, so a player whose device speaks one of them reads
English rather than missing-text marks."""

from tagtext import LANGUAGES, string_table_text

# The category byte of the game's own text ids (the 24-bit index sits above it).
TEXT_CATEGORY = 2
FIRST_OWN_INDEX = 5000


def pack(category, index):
    return (index << 8) | category


class Texts:
    def __init__(self):
        self.entries = {}
        self.next_index = FIRST_OWN_INDEX

    def fixed(self, uid, english, korean=""):
        """A text whose id the game's code names."""
        if uid in self.entries:
            raise ValueError(f"text {uid} is defined twice")
        self.entries[uid] = {"ENG": english, "KOR": korean}
        return uid

    def add(self, english, korean=""):
        """A text named only by a table row; it gets the next free id."""
        uid = pack(TEXT_CATEGORY, self.next_index)
        self.next_index += 1
        return self.fixed(uid, english, korean)

    def text(self):
        rows = []
        for uid, by_language in sorted(self.entries.items()):
            filled = {language: by_language.get(language, "") for language in LANGUAGES}
            for language in LANGUAGES:
                if language not in ("ENG", "KOR"):
                    filled[language] = by_language["ENG"]
            rows.append((uid, filled))
        return string_table_text(rows)


def add_fixed_texts(t):
    """Texts the screens, popups, pushes and mails name by id."""
    # Popups and toasts.
    t.fixed(510722, "Notice", "알림")
    t.fixed(568322, "Your saved game is damaged and could not be loaded.", "저장된 게임이 손상되어 불러올 수 없습니다.")
    t.fixed(503042, "The game data could not be read. Please restart the game.", "게임 데이터를 읽을 수 없습니다. 게임을 다시 시작해 주세요.")
    t.fixed(652034, "There is not enough free space to save the game.", "게임을 저장할 공간이 부족합니다.")
    t.fixed(652290, "The game is not allowed to save its data.", "게임 데이터를 저장할 권한이 없습니다.")
    t.fixed(504322, "Enter a number", "숫자 입력")
    t.fixed(518914, "Do you want to quit the game?", "게임을 종료하시겠습니까?")
    t.fixed(649474, "Restart this stage from the beginning?", "이 스테이지를 처음부터 다시 시작할까요?")
    t.fixed(506626, "There is no block this item can be used on.", "이 아이템을 사용할 블록이 없습니다.")
    t.fixed(510978, "You do not have enough gold for the gold box.", "골드 상자를 열 골드가 부족합니다.")
    t.fixed(652802, "You do not have enough material.", "재료가 부족합니다.")
    t.fixed(653058, "There is no free land for a new building.", "새 건물을 지을 빈 땅이 없습니다.")
    t.fixed(653314, "The gold boost cannot be used right now.", "지금은 골드 부스트를 사용할 수 없습니다.")
    t.fixed(653826, "Collect {0} gold at once!", "골드 {0}을 한 번에 받으세요!")
    t.fixed(660738, "Unlocked at level {0}.", "레벨 {0}에서 열립니다.")
    t.fixed(628738, "Notice", "알림")
    t.fixed(635906, "Notifications are on.", "알림을 켰습니다.")
    t.fixed(636162, "Notifications are off.", "알림을 껐습니다.")
    t.fixed(634882, "-", "년")
    t.fixed(635138, "-", "월")
    t.fixed(635394, "", "일")
    # Store and ads.
    t.fixed(511234, "The store could not be started. Please try again later.", "상점을 시작할 수 없습니다. 잠시 후 다시 시도해 주세요.")
    t.fixed(512258, "The purchase failed.", "구매에 실패했습니다.")
    t.fixed(512514, "Your purchase is paid and waits to be granted. It is tried again when the shop opens.",
            "결제된 구매가 지급을 기다리고 있습니다. 상점을 열면 다시 시도합니다.")
    t.fixed(635650, "Error", "오류")
    t.fixed(632578, "There were no purchases to restore.", "복원할 구매 내역이 없습니다.")
    t.fixed(633090, "You already bought this package.", "이미 구매한 상품입니다.")
    t.fixed(567298, "You are offline, so no video can be shown.", "오프라인 상태라 영상을 볼 수 없습니다.")
    t.fixed(602114, "The video was closed before its end, so there is no reward.", "영상이 끝나기 전에 닫혀 보상이 없습니다.")
    t.fixed(605442, "Video", "영상")
    t.fixed(637186, "The video is still loading. Please try again in a moment.", "영상을 불러오는 중입니다. 잠시 후 다시 시도해 주세요.")
    t.fixed(1189376, "No video could be loaded. Check your connection.", "영상을 불러오지 못했습니다. 연결을 확인해 주세요.")
    # Social log-in.
    t.fixed(502530, "You are not logged in.", "로그인되어 있지 않습니다.")
    t.fixed(633858, "The log-in was cancelled.", "로그인이 취소되었습니다.")
    # Field and stage screens.
    t.fixed(539906, "Stage", "스테이지")
    t.fixed(668162, "Hard", "어려움")
    t.fixed(654082, "All stages cleared!", "모든 스테이지 클리어!")
    t.fixed(652546, "Round", "라운드")
    # The finish-time skip button's caption; the game's own id (category 2, index 4990).
    t.fixed(1277442, "Skip", "건너뛰기")
    t.fixed(638722, "Best", "최고")
    t.fixed(663298, "Day {0}", "{0}일차")
    # Local pushes.
    t.fixed(664066, "Good morning! A new day of puzzles is waiting in your town.", "좋은 아침! 마을에서 새로운 퍼즐이 기다리고 있어요.")
    t.fixed(664322, "Good morning! Your daily reward is ready.", "좋은 아침! 오늘의 보상이 준비되었어요.")
    t.fixed(664578, "Your town misses you. Come back for a quick stage!", "마을이 당신을 기다려요. 스테이지 하나 어때요?")
    t.fixed(664834, "Your free buildings are ready to be placed.", "무료 건물이 모두 준비되었어요.")
    t.fixed(665090, "Your buildings are full of gold. Collect it!", "건물에 골드가 가득 찼어요. 받아 가세요!")
    t.fixed(665346, "It has been a while. Your town is waiting for you.", "오랜만이에요. 마을이 당신을 기다리고 있어요.")

