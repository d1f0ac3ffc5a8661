"""The translation string table: English and Korean written here beside each text, every other language
read from its translation file (translations.py), checked against the English it was translated from."""

from tagtext import LANGUAGES, string_table_text
from translations import load_language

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
        english = {uid: by_language["ENG"] for uid, by_language in self.entries.items()}
        translated = {}
        for language in LANGUAGES:
            if language in ("ENG", "KOR"):
                continue
            translated[language] = load_language(language, english)
        rows = []
        for uid, by_language in sorted(self.entries.items()):
            filled = {"ENG": by_language["ENG"], "KOR": by_language["KOR"]}
            for language, texts in translated.items():
                filled[language] = texts[uid]
            rows.append((uid, filled))
        return string_table_text(rows)


def add_fixed_texts(t):
    """Texts the screens, popups, pushes and mails name by id."""
    # Popups and toasts.
    t.fixed(510722, "Notice", "알림")
    t.fixed(568322, "Your saved game is damaged and could not be loaded.", "저장된 게임이 손상되어 불러올 수 없습니다.")
    t.fixed(503042, "The game data could not be read. Please restart the game.", "게임 데이터를 읽을 수 없습니다. 게임을 다시 시작해 주세요.")
    t.fixed((6600 << 8) | 2, "Your saved game was damaged. The last good copy, saved on {0}, was loaded.", "저장된 게임이 손상되었습니다. {0}에 저장된 마지막 정상 사본을 불러왔습니다.")
    t.fixed((6601 << 8) | 2, "Your saved game was damaged and no good copy was left, so a new game has started.", "저장된 게임이 손상되었고 정상 사본이 남아 있지 않아 새 게임을 시작했습니다.")
    t.fixed((6602 << 8) | 2, "The stage you were playing could not be resumed.", "플레이하던 스테이지를 이어서 할 수 없습니다.")
    t.fixed((6603 << 8) | 2, "Your saved game was damaged. The last good copy was loaded.", "저장된 게임이 손상되었습니다. 마지막 정상 사본을 불러왔습니다.")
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
    # The date of a notice reads "2026 / 12 / 31" in English: the day needs no suffix.
    t.fixed(634882, " /", "년")
    t.fixed(635138, " /", "월")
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
    # The caption of a field boost that is ready (the game's own id, category 2, index 4959).
    t.fixed(1269506, "GO", "사용")
    # The finish-time skip button's caption; the game's own id (category 2, index 4990).
    t.fixed(1277442, "Skip", "건너뛰기")
    t.fixed(638722, "Best", "최고")
    t.fixed(663298, "Day {0}", "{0}일차")
    # A building's level on its badge (field, level result, achievements).
    t.fixed(1561602, "Lv {0}", "레벨 {0}")
    # The popups' captions (the game's own ids, category 2, index 4900 on; the code names them in
    # popups/core/templates/CaptionTexts.h).
    t.fixed(1254402, "Settings", "설정")
    t.fixed(1254658, "Music", "배경음악")
    t.fixed(1254914, "Sound", "효과음")
    t.fixed(1255170, "Notifications", "알림")
    t.fixed(1255426, "Privacy", "개인정보 보호")
    t.fixed(1255682, "Restore purchases", "구매 복원")
    t.fixed(1255938, "Quit", "게임 종료")
    t.fixed(1256194, "Change the language? The game starts again.", "언어를 바꿀까요? 게임이 다시 시작됩니다.")
    t.fixed(1256450, "OK", "확인")
    t.fixed(1256706, "Cancel", "취소")
    t.fixed(1256962, "Terms", "약관 동의")
    t.fixed(1257218, "I agree", "동의합니다")
    t.fixed(1257474, "Yes", "예")
    t.fixed(1257730, "No", "아니요")
    t.fixed(1257986, "Close", "닫기")
    t.fixed(1258242, "Agree", "동의")
    t.fixed(1258498, "Disagree", "동의 안 함")
    t.fixed(1258754, "We and our partners use data to personalise ads. Do you agree?", "저희와 파트너는 맞춤 광고를 위해 데이터를 사용합니다. 동의하시겠습니까?")
    t.fixed(1259010, "Learn more", "자세히 보기")
    t.fixed(1259266, "Enjoying the game?", "게임이 즐거우신가요?")
    t.fixed(1259522, "Please rate us in the store.", "스토어에서 평가해 주세요.")
    t.fixed(1259778, "Rate", "평가하기")
    t.fixed(1260034, "Later", "나중에")
    t.fixed(1260290, "Never", "다시 보지 않기")
    t.fixed(1260546, "Daily reward", "일일 보상")
    t.fixed(1260802, "Take", "받기")
    t.fixed(1261058, "Take x2", "2배 받기")
    t.fixed(1261314, "Achievements", "업적")
    t.fixed(1261570, "In progress", "진행 중")
    t.fixed(1261826, "Done", "완료")
    t.fixed(1262082, "Claim", "받기")
    t.fixed(1262338, "Shop", "상점")
    t.fixed(1262594, "Best value", "최고 혜택")
    t.fixed(1262850, "Most popular", "인기 상품")
    t.fixed(1263106, "More offers", "더 보기")
    t.fixed(1263362, "Remove the ads for good?", "광고를 영구히 제거할까요?")
    t.fixed(1263618, "Thank you!", "감사합니다!")
    t.fixed(1263874, "Gold boost", "골드 부스트")
    t.fixed(1264130, "Watch", "영상 보기")
    t.fixed(1264386, "Building boost", "건물 부스트")
    t.fixed(1264642, "Free buildings", "무료 건물")
    t.fixed(1264898, "Upgrade", "업그레이드")
    t.fixed(1265154, "MAX", "최대")
    t.fixed(1265410, "New building", "새 건물")
    t.fixed(1265666, "Buildings", "건물")
    t.fixed(1265922, "Material boost", "재료 부스트")
    t.fixed(1266178, "Gold box", "골드 상자")
    t.fixed(1266434, "Buy", "구매")
    t.fixed(1266690, "Not enough gold", "골드가 부족합니다")
    t.fixed(1266946, "Pause", "일시 정지")
    t.fixed(1267202, "Restart", "다시 시작")
    t.fixed(1267458, "Give up", "포기")
    t.fixed(1267714, "Choose a skill", "스킬 선택")
    t.fixed(1267970, "FREE", "무료")
    t.fixed(1268226, "Result", "결과")
    t.fixed(1268482, "Stage clear!", "스테이지 클리어!")
    t.fixed(1268738, "Retry", "다시 하기")
    t.fixed(1268994, "Exit", "나가기")
    t.fixed(1269250, "Bonus", "보너스")
    # The gold box offer and the level result's building bonus.
    t.fixed(1587202, "Buy a gold box and pick a skill to keep playing.", "골드 상자를 사서 스킬을 고르고 계속 플레이하세요.")
    t.fixed(1587458, "Price", "가격")
    t.fixed(1587714, "Your gold", "보유 골드")
    t.fixed(1587970, "Boxes left", "남은 상자")
    t.fixed(1588226, "Buy and go on", "구매하고 계속")
    t.fixed(1588482, "Best building bonus", "최고 건물 보너스")
    # Local pushes.
    t.fixed(664066, "Good morning! A new day of puzzles is waiting in your town.", "좋은 아침! 마을에서 새로운 퍼즐이 기다리고 있어요.")
    t.fixed(664322, "Good morning! Your daily reward is ready.", "좋은 아침! 오늘의 보상이 준비되었어요.")
    t.fixed(664578, "Your town misses you. Come back for a quick stage!", "마을이 당신을 기다려요. 스테이지 하나 어때요?")
    t.fixed(664834, "Your free buildings are ready to be placed.", "무료 건물이 모두 준비되었어요.")
    t.fixed(665090, "Your buildings are full of gold. Collect it!", "건물에 골드가 가득 찼어요. 받아 가세요!")
    t.fixed(665346, "It has been a while. Your town is waiting for you.", "오랜만이에요. 마을이 당신을 기다리고 있어요.")
    # The town's shop cards and boost popup.
    t.fixed((6400 << 8) | 2, "{0} free", "무료 {0}개")
    t.fixed((6401 << 8) | 2, "Watch an ad to get a level {0} building for free.", "광고를 보면 {0}레벨 건물을 무료로 받아요.")

