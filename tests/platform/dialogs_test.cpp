#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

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

}  // namespace
