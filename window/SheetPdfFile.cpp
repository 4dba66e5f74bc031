/*
 * Drives a local window step by step, so a refused number throws before anything is saved.
 */
#include "SheetPdfFile.h"

#include "UnitZalvino.h"

void SaveSheetPdfFile(const TSheetPdfFile& file)
{
    TFormZalvino form;
    if (file.Number)
        form.OpenSheetNumber(*file.Number);
    form.SetAnswerKey(file.AnswerKey);
    form.SavePdfFile(file.Path);
}
