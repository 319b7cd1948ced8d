# The rate and cross-promotion prompts come after their achievements, open their store pages, and
# never come back once acted on; "later" keeps them.
set DoneWithAgreement int 0
set StartingCharacter int 0
set achievement_jump_master int 499
set achievement_shiny_collector int 999
relaunch
frames 1
tap 540 1500
expect-not controls {"controls": [{"name": "rateButton"}]}
expect-not controls {"controls": [{"name": "quillbyCrossPromotionButton"}]}
set achievement_jump_master int 500
set achievement_shiny_collector int 1000
relaunch
frames 1
tap 540 1500
expect controls {"controls": [{"name": "rateButton"}, {"name": "quillbyCrossPromotionButton"}]}
press rateButton
expect state {"canvases": ["RateMenu"]}
press RateMenuLaterButton
expect controls {"controls": [{"name": "rateButton"}]}
press rateButton
press RateMenuGoButton
expect links {"links": ["https://play.google.com/store/apps/details?id=com.quillby.quillby2"]}
expect get Rate_Done {"type": "int", "value": 0}
expect-not controls {"controls": [{"name": "rateButton"}]}
press quillbyCrossPromotionButton
expect state {"canvases": ["quillby1CrossPromotionMenu"]}
press quillby1CrossPromotionMenuGoButton
expect links {"links": ["https://play.google.com/store/apps/details?id=com.quillby.quillby"]}
expect get QuillbyCrossPromotion_Done {"value": 0}
relaunch
frames 1
tap 540 1500
expect-not controls {"controls": [{"name": "rateButton"}]}
expect-not controls {"controls": [{"name": "quillbyCrossPromotionButton"}]}
