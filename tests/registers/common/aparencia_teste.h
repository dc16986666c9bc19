#pragma once
// What each member of the register family shows in its own words on the
// shared screen: the items of its pop-up menu, the captions of its contact
// pages, the columns of its channels list and the location code its help
// button records. One row per member; the programs check their own members.
#include "platform/encerrar.h"
#include "core/globais.h"
#include "registers/common/cadastro_listas.h"
#include "registers/common/tela_entidade.h"
#include "ui/registro_telas.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace korv::teste {

struct AparenciaMembro {
    const char *nome;
    std::function<TelaEntidade &()> abrir;
    std::function<void()> fechar;
    QStringList menu;         // item captions (empty: a right click shows nothing)
    QString abaContatos;      // first page of TABINFO
    QStringList abasListas;   // pages of TABCONTATO
    int colunasComunicacao;   // columns of GRIDCOM
    const char *localAjuda;   // code the help button's routine records
};

inline const QStringList &abasMaiusculas() {
    static const QStringList a{QStringLiteral("CONTATOS"), QStringLiteral("TELEFONE"),
                               QStringLiteral("OUTROS MEIOS DE COMUNICAÇÃO")};
    return a;
}
inline const QStringList &abasMistas() {
    static const QStringList a{QStringLiteral("Contatos"), QStringLiteral("Telefone"),
                               QStringLiteral("Outros Meios de Comunicação")};
    return a;
}

// Opens the member's screen, checks it and closes it again. The help is
// made to fail so that its location code reaches the error report.
inline void conferirAparencia(const AparenciaMembro &m) {
    SCOPED_TRACE(m.nome);
    TelaEntidade &t = m.abrir();
    QStringList itens;
    for (QAction *a : t.menu->actions()) itens << a->text();
    EXPECT_EQ(itens, m.menu);
    QTest::mouseClick(&t, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(t.menu->isVisible(), !m.menu.isEmpty());
    t.menu->hide();

    EXPECT_EQ(t.TABINFO->tabText(0), m.abaContatos);
    QStringList abas;
    for (int i = 0; i < t.listas->count(); ++i) abas << t.listas->tabText(i);
    EXPECT_EQ(abas, m.abasListas);
    t.listas->AJUSTAR_GRIDCOM();
    EXPECT_EQ(t.listas->GRIDCOM->Cols(), m.colunasComunicacao);
    if (m.colunasComunicacao > 4) EXPECT_EQ(t.listas->GRIDCOM->TextMatrix(0, 4), QString());

    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] { throw std::runtime_error("ajuda"); });
    LOCAL_ERRO.clear();
    ROTINA_ERRO.clear();
    EXPECT_THROW(t.BTAJUDA->click(), ProgramaEncerrado);
    EXPECT_EQ(LOCAL_ERRO, QString::fromLatin1(m.localAjuda));
    EXPECT_EQ(ROTINA_ERRO, "BTAJUDA_Click");
    registrarTela(QStringLiteral("SIS_FRMAJUDA"), [] {});
    m.fechar();
}

}  // namespace korv::teste
