#include "platform/dialogs.h"
#include "platform/area_trabalho.h"
#include "platform/impressora.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <thread>

using namespace korv;

namespace {

Mensagem pergunta(const char *texto, Botoes b = Botoes::SimNao) {
    return Mensagem{QString::fromUtf8(texto), b, Icone::Pergunta, QString()};
}

TEST(Dialogos, PerguntaQueApagaTemNaoComoPadrao) {
    struct Caso {
        const char *texto;
        Botoes botoes;
        Resposta padrao;
    } casos[] = {
        {"Deseja Realmente Excluir esse cliente ?", Botoes::SimNao, Resposta::Nao},
        {"DESEJA REALMENTE EXLUIR ESTE BAIRRO ?", Botoes::SimNao, Resposta::Nao},
        {"CONFIRMA A EXCLUSÃO DESSA MENSAGEM?", Botoes::SimNaoCancelar, Resposta::Nao},
        {"DESEJA ABANDONAR A INSTALAÇÃO DO SISTEMA ?", Botoes::SimNao, Resposta::Nao},
        {"DESEJA REALMENTE BLOQUEAR A SENHA DESTE USUARIO  ?", Botoes::SimNao, Resposta::Nao},
        {"DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?", Botoes::SimNao, Resposta::Sim},
        {"REGISTRO EXCLUIDO !", Botoes::Ok, Resposta::Ok},
    };
    for (const Caso &c : casos) EXPECT_EQ(respostaPadrao(pergunta(c.texto, c.botoes)), c.padrao) << c.texto;
}

// The real box, answered by pressing Enter on whatever it has as default.
TEST(Dialogos, CaixaRealEmPortuguesComNaoPadraoAoExcluir) {
    ASSERT_TRUE(instalarTraducaoQt());
    QString sim, nao, padrao;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        sim = box->button(QMessageBox::Yes)->text();
        nao = box->button(QMessageBox::No)->text();
        padrao = box->defaultButton() ? box->defaultButton()->text() : QString();
        box->defaultButton()->click();
    });
    DialogsReais reais;
    EXPECT_EQ(reais.mensagem(pergunta("Deseja Realmente Excluir esse cliente ?")), Resposta::Nao);
    EXPECT_EQ(QString(sim).remove(QLatin1Char('&')), QStringLiteral("Sim"));
    EXPECT_EQ(QString(nao).remove(QLatin1Char('&')), QStringLiteral("Não"));
    EXPECT_EQ(padrao, nao);
}

// The real printer dialog of a computer with no printer: it offers a new
// file of the documents folder each time, so no print takes the place of an
// earlier one, and the document goes into the file it showed.
TEST(Dialogos, ImpressoraSemImpressoraOfereceUmArquivoNovoNosDocumentos) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this computer has a printer";
    QTemporaryDir documentos;
    setPastaDocumentos(documentos.path());
    DialogsReais reais;
    QStringList oferecidos;
    for (int vez = 0; vez < 2; ++vez) {
        QTimer::singleShot(0, [&] {
            auto *dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            auto *arquivo = dlg->findChild<QLineEdit *>(QStringLiteral("filename"));
            ASSERT_NE(arquivo, nullptr);
            oferecidos << arquivo->text();
            dlg->accept();
        });
        EXPECT_EQ(reais.escolherImpressora(QString(), nullptr), QStringLiteral("PDF"));
        esquecerArquivosPdf();
        {
            ImpressoraQt impressora(QStringLiteral("PDF"));
            impressora.Print(QStringLiteral("RELATORIO"));
            impressora.EndDoc();
        }
        ASSERT_EQ(arquivosPdfGravados().size(), 1);
        EXPECT_EQ(arquivosPdfGravados().first(), oferecidos.value(vez));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(oferecidos.size(), 2);
    for (const QString &f : oferecidos) {
        EXPECT_EQ(QFileInfo(f).absolutePath(), QFileInfo(documentos.path()).absoluteFilePath()) << f.toStdString();
        EXPECT_TRUE(QFileInfo(f).fileName().startsWith(QStringLiteral("KORVANDE_"))) << f.toStdString();
        EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
    }
    EXPECT_NE(oferecidos[0], oferecidos[1]);
    setPastaDocumentos(QString());
}

}  // namespace
